/*
 * Draws one exhibit for each named effect: a sheet of six pictures taken as the effect ages. The
 * wing at the end binds each name to showEffect, which frames the camera by extentOf and steps the
 * studio between snaps. A single running frame count drives both the motion and the moments
 * pictured.
 */
#include "content/effects/effects.h"
#include "battle/control/object_pool.h"

#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

/// Frames after the effect begins: close together while it is quick.
constexpr std::array snappedFrames{1, 3, 7, 14, 32, 80};

/// About how many metres an effect fills.
float extentOf(std::string_view name) {
    const auto has = [&](std::string_view word) { return name.find(word) != name.npos; };
    // The longer word is tried first: "explosion_large" also holds "explosion" and would otherwise
    // get 9 instead of 14.
    if (has("explosion_large") || has("wreck")) return 14;
    if (has("explosion") || has("blast") || has("jet")) return 9;
    if (has("fire") || has("damage") || has("trail")) return 5;
    return has("small_flame") || name == "muzzle_flash" ? 0.6f : 2;
}

void showEffect(Studio& studio, std::string_view name) {
    const float extent = extentOf(name);
    const bool aimed = name.starts_with("muzzle") || name.starts_with("saw") || name == "flame_jet";
    studio.addGround();
    createObject("Pool").add<ObjectPool>();
    createObject("Floor").add<BoxCollider>(Vec3(50, 1, 50)).object().setPosition({0, -0.5f, 0});
    studio.resize(320, 300);
    studio.look(Vec3(0, 0.55f, -1.3f) * extent, worldUp * (extent * 0.36f));

    // Starts at negative x, since the 70 degree yaw below turns its forward mostly towards +x.
    const Vec3 place = aimed ? Vec3(-0.35f, 0.35f, 0) * extent : Vec3();
    const Ref<SceneObject> shown = instantiate(effect(name), place, fromAngles({0, 70, 0}));
    for (const auto& system : shown->getAllInChildren<ParticleSystem>())
        if (system->style.burst == 0 && system->style.rate == 0) system->setRate(50);

    // Counts on from picture to picture, so the gaps are 1, 2, 4, 7, 18 and 48 steps.
    int frame = 0;
    for (const int due : snappedFrames) {
        for (; frame < due; ++frame) {
            // x runs from -3 to 3 in 16 frames, then jumps back.
            if (name == "rocket_trail") shown->setPosition({float(frame % 16) * 0.4f - 3, 2, 0});
            studio.step();
        }
        studio.snap();
    }
}

const GalleryWing wing([](Exhibits& exhibits) {
    for (const std::string_view name : effectNames())
        exhibits[format("effects/{}", name)] = [name](Studio& studio) { showEffect(studio, name); };
});

} // namespace
} // namespace redoubt
