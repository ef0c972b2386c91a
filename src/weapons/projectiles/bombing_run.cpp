/*
 * Sends jets over the player at a steady beat and has each pass bomb nearby living enemies. attack
 * starts the passes, pass picks its targets once through chooseTargets, and drop releases one bomb
 * for each. Targets are held as references across the waits, so each is tested again just before
 * its bomb falls.
 */
#include "weapons/projectiles/bombing_run.h"

#include <algorithm>

#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/player/camera_shake.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "weapons/launchers/weapon_base.h"

namespace redoubt {

namespace {

constexpr float flightHeight = 21;
constexpr float releaseDistance = 7; ///< Short of the target: steep enough to clear the roofs.

} // namespace

Routine BombingRun::attack() {
    while (true) {
        // The pass is started, not awaited, so the interval runs from start to start. With four
        // targets a pass waits 0.6 + 4 * 0.18 + 0.4 = 1.72 seconds, which fits within the default
        // 2.6.
        start(pass());
        co_await seconds(secondsBetweenPasses);
    }
}

Routine BombingRun::pass() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) co_return;
    // The jets come from behind the player's view, so that they are seen.
    const Vec3 eye = camera->object().position();
    // Only the yaw is taken, so the jets fly level even when the player looks up or down.
    const Quat course = aroundAxis(camera->object().angles().y, worldUp);
    const Vec3 heading = course * worldForward;
    for (const Vec3& station : {Vec3(-9, flightHeight, -10), Vec3(11, flightHeight + 3, -28)})
        instantiate(jet, eye + course * station, course);
    audio().playAt(jetSound, eye + worldUp * flightHeight, 1, flightHeight);

    co_await seconds(0.6f);
    const std::vector<Ref<SceneObject>> targets = chooseTargets(eye);
    for (const Ref<SceneObject>& target : targets) {
        if (target) drop(*target, heading);
        co_await seconds(0.18f);
    }
    co_await seconds(0.4f);
    if (const auto shake = findFirst<CameraShake>(); shake && !targets.empty()) shake->ShakeCamera(1.5f, 0.2f);
}

std::vector<Ref<SceneObject>> BombingRun::chooseTargets(Vec3 from) const {
    auto enemies = findAll<CommonEnemyBehaviour>();
    const auto distanceOf = [from](const auto& enemy) { return glm::distance(enemy->object().position(), from); };
    std::erase_if(enemies, [&](const auto& enemy) { return enemy->isDead || distanceOf(enemy) > range; });
    std::ranges::stable_sort(enemies, {}, distanceOf);

    std::vector<Ref<SceneObject>> targets;
    for (const auto& enemy : enemies) {
        const auto covers = [&](const Ref<SceneObject>& other) {
            return glm::distance(other->position(), enemy->object().position()) < spacing;
        };
        // The nearest enemy wins. With a spacing of 7, enemies in a line at 10, 14 and 18 give
        // targets at 10 and 18, as the one at 14 is covered by the first.
        if (std::ssize(targets) < bombsEachPass && std::ranges::none_of(targets, covers))
            targets.emplace_back(enemy->object());
    }
    return targets;
}

void BombingRun::drop(SceneObject& target, Vec3 heading) const {
    const Vec3 point = target.position();
    // Going 7 back and 21 up makes the bomb dive at about 72 degrees.
    const Vec3 release = point - heading * releaseDistance + worldUp * flightHeight;
    instantiate(bomb, release, lookRotation(point - release)).get<WeaponBase>()->Target = target;
}

} // namespace redoubt
