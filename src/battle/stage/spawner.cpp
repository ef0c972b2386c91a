/*
 * Drops copies of a template around itself at intervals, as long as too few objects tagged Enemy
 * exist. Its own mesh is hidden on the first frame, so only the copies are seen.
 */
#include "battle/stage/spawner.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

constexpr float dropHeight = 20;

} // namespace

void Spawner::onFirstFrame() {
    if (const auto renderer = object().get<MeshRenderer>()) renderer->setEnabled(false);
}

void Spawner::onFrame() {
    if (!ObjectSpawn || now() - timeSpawnTemp < TimeSpawn) return;
    // Returns without touching the timer, so the next drop comes on the first frame that finds the
    // count below the limit.
    if (static_cast<float>(findAllByTag("Enemy").size()) >= ObjectCount) return;

    // The scatter is a square, not a circle: a Radiun of 10 allows up to 10 either way on x and on
    // z, 20 above the spawner.
    const Vec3 offset{dice().below(-Radiun, Radiun), dropHeight, dice().below(-Radiun, Radiun)};
    instantiate(ObjectSpawn, object().position() + offset).setLocalScale(Vec3(dice().whole(5, 19)));
    timeSpawnTemp = now();
}

} // namespace redoubt
