/*
 * Gathers the living foes around a point, each with its health at that moment, and finds by
 * raycast where on a foe's body a shot from a given eye would land.
 */
#include "playtest/player/foes.h"

#include <algorithm>

#include "battle/animals/animal_controller.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/stage/special_task_object.h"
#include "content/layers.h"
#include "platform/physics/physics.h"
#include "platform/scene/find.h"

namespace redoubt {

std::optional<Vec3> Foe::exposedFrom(Vec3 eye) const {
    Bounds whole;
    std::vector<Vec3> points;
    for (const auto& collider : object->getAllInChildren<Collider>()) {
        if (!collider->isActive() || collider->isTrigger) continue;
        const Bounds part = collider->bounds();
        whole.include(part);
        points.push_back(part.centre());
        points.push_back(part.centre() + worldUp * (part.size().y * 0.35f));
    }
    // A foe 2 units tall has its chest 0.3 above its middle, and points are tried from there
    // outward. Without a solid collider there are no points, and the result is none.
    const Vec3 chest = whole.centre() + worldUp * (whole.size().y * 0.15f);
    std::ranges::sort(points, {}, [&](Vec3 point) { return glm::distance(point, chest); });

    for (const Vec3& point : points) {
        // The first thing hit decides, so scenery or another foe in front blocks the point. A hit
        // on any part of this foe counts.
        const auto hit = raycast({eye, point - eye}, unlimited, maskOf(layers::scenery, layers::enemy));
        if (hit && hit->object->isWithin(*object)) return point;
    }
    return std::nullopt;
}

std::vector<Foe> foesAround(Vec3 point) {
    std::vector<Foe> foes;
    for (const auto& enemy : findAll<CommonEnemyBehaviour>()) {
        if (enemy->isDead) continue;
        const bool onFoot = bool(enemy->object().get<EnemySoldier>());
        foes.push_back({enemy->object(), onFoot ? Foe::Kind::soldier : Foe::Kind::machine, enemy->health});
    }
    for (const auto& objective : findAll<SpecialTaskObject>())
        if (objective->health > 0) foes.push_back({objective->object(), Foe::Kind::objective, objective->health});
    for (const auto& animal : findAll<AnimalController>())
        if (animal->canFollowPlayer && animal->isfollowingPlayer && !animal->hasDied())
            foes.push_back({animal->object(), Foe::Kind::beast, animal->health});
    // Stable, so foes at equal distance keep the order in which they were gathered.
    std::ranges::stable_sort(foes, {}, [&](const Foe& foe) { return glm::distance(foe.object->position(), point); });
    return foes;
}

} // namespace redoubt
