#include <algorithm>

#include "battle/control/game_scene_controller.h"
#include "battle/enemies/enemy_soldier.h"
#include "foundation/game_controller.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/particles/particle_system.h"
#include "platform/render/lighting.h"
#include "platform/scene/find.h"
#include "playtest/battle.h"
#include "playtest/gallery/gallery.h"
#include "playtest/player/player.h"

// The README's pictures. Each waits for a kind of moment, and so outlasts a change to its stage.

namespace redoubt {
namespace {

bool isAhead(const SceneObject& thing, float within) {
    const SceneObject& eye = *findByTag("MainCamera");
    const Vec3 offset = thing.position() - eye.position();
    return glm::length(offset) < within && glm::dot(unit(offset), eye.forward()) > 0.8f;
}

/// A fireball at its fullest.
bool showsBlast() {
    return std::ranges::any_of(findAll<ParticleSystem>(), [](const auto& system) {
        if (system->style.picture != Picture("effects/fireball") || system->particles().empty()) return false;
        const float age = system->particles().front().age;
        return age > 0.2f && age < 0.3f && isAhead(system->object(), 55);
    });
}

/// The flash of the player's gun, with two soldiers near enough to be seen well.
bool showsFirefight() {
    const auto isFlash = [](const auto& light) { return isAhead(light->object(), 4); };
    const auto isNear = [](const auto& soldier) { return soldier->health > 0 && isAhead(soldier->object(), 28); };
    return std::ranges::any_of(findAll<Light>(), isFlash) &&
           std::ranges::count_if(findAll<EnemySoldier>(), isNear) >= 2;
}

struct Screenshot {
    const char* name;
    int mission, stage;
    bool (*isMoment)();
    float after; ///< Seconds.
};

const Screenshot screenshots[] = {{"street", 1, 1, showsFirefight, 52},
                                  {"depot", 2, 5, showsBlast, 70},
                                  {"airfield", 3, 3, showsBlast, 20},
                                  {"fortress", 3, 5, showsFirefight, 70}};

/// Takes the first such moment after its time at which no wound reddens the screen, or else the last one before.
void show(Studio& studio, const Screenshot& shot) {
    constexpr float woundSeconds = 1.5f, secondsApart = 3;
    float health = 0, lastHurt = 0, lastTaken = 0;
    openStage(studio, shot.mission, shot.stage);
    playBattle(studio, [&](const Player&) {
        const auto battle = hub().gameSceneController;
        if (!battle || !battle->isRunning()) return true;
        if (std::exchange(health, battle->PlayerHealth) > battle->PlayerHealth) lastHurt = now();
        if (now() > std::max(lastHurt + woundSeconds, lastTaken + secondsApart) && shot.isMoment()) {
            studio.save();
            lastTaken = now();
        }
        return lastTaken < shot.after;
    });
    if (lastTaken == 0) throw FatalError("The battle held no such moment");
}

const GalleryWing wing([](Exhibits& exhibits) {
    for (const Screenshot& shot : screenshots)
        exhibits[format("screenshots/{}", shot.name)] = [&shot](Studio& studio) { show(studio, shot); };
});

} // namespace
} // namespace redoubt
