#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/template.h"

namespace redoubt {

/// The template of a visual effect. An unknown name is fatal.
///
/// These play once, with their sound, and destroy themselves. Their up axis points out of the surface.
///   impact_dirt, impact_concrete, impact_wood, impact_metal, impact_glass, impact_water, impact_blood,
///   impact_melee, impact_plain (leaves no mark), splinters, dust_puff, fire_burst (a bottle),
///   explosion_small (a grenade, a rocket), explosion_large (a vehicle, a bomb), barrel_blast (silent)
///
/// These run for as long as they are switched on, and rise. Make them children of what burns or moves.
///   fire, small_flame (a rag, a lighter), damage_smoke, wreck (bursts, then burns), rocket_trail, dust_trail
///
/// These belong to weapons, and point along their forward axis.
///   muzzle_flash, muzzle_flash_large: shown for as long as they are switched on, with a light
///   muzzle_burst: flashes once with a puff of smoke, and destroys itself
///   muzzle_smoke: a `ParticleSystem` on the root, which waits for `emit`
///   flame_jet, saw_sparks, saw_blood: `ParticleSystem`s on children, at rate 0
///
/// These go back to the `ObjectPool`: "EnemyHitEffect_Pool", "MetalDecalPool".
Template effect(std::string_view name);

std::vector<std::string_view> effectNames();

} // namespace redoubt
