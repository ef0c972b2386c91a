#pragma once

#include <map>
#include <string_view>

#include "platform/particles/particle_system.h"
#include "platform/render/lighting.h"
#include "platform/scene/scene_object.h"

/// What the effects are mixed from.
namespace redoubt::effects {

using Recipes = std::map<std::string_view, void (*)(SceneObject&)>;

Recipes impactRecipes();
Recipes fireRecipes();
Recipes weaponRecipes();

/// The picture "effects/NAME".
Picture sprite(std::string_view name);

/// Adds a particle system on a child of its own.
ParticleSystem& addParticles(SceneObject& effect, ParticleStyle style, Vec3 offset = {});
Light& addLight(SceneObject& effect, float intensity, float range, Vec3 offset = {});
/// A light that is gone after `seconds`.
void addFlashOfLight(SceneObject& effect, float intensity, float range, float seconds);
/// Plays `name`, or one of its numbered variants, at full volume within `carry` metres.
void addSound(SceneObject& effect, std::string_view name, int variants, float volume, float carry);

/// A colour that comes quickly to `opacity` and then fades away.
std::vector<Color> thinning(std::uint32_t hex, float opacity);
/// A colour that holds until near the end.
std::vector<Color> lasting(std::uint32_t hex, float opacity = 1);

// Bursts along the up axis, whose fields a recipe may go on to change.
ParticleStyle dust(std::uint32_t hex, int count, float size, float speed);
ParticleStyle fragments(std::string_view picture, std::uint32_t hex, int count, float size, float speed);
ParticleStyle sparks(int count, float size, float speed);
ParticleStyle drops(std::uint32_t hex, int count, float size, float speed);
ParticleStyle flash(std::string_view picture, float size, float seconds);
/// Lies flat on its object.
ParticleStyle mark(std::string_view picture, float size, float seconds);

} // namespace redoubt::effects
