/*
 * Keeps switched-off copies ready so that a battle need not create objects while it is busy. At
 * the start each entry's copies are made and put to rest through PoolObject, GetObjectForType
 * hands them out, and PoolObject takes them back. Pool runs parallel to Entries, and an object
 * finds its queue by name alone, so a renamed copy cannot return. The small components below send
 * their own object back, or destroy it, after a delay.
 */
#include "battle/control/object_pool.h"

#include <algorithm>

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/particles/particle_system.h"

namespace redoubt {

namespace {

constexpr float warmUpSeconds = 2;
constexpr float particleSeconds = 0.5f;
constexpr float firstUseSeconds = 4;

} // namespace

void ObjectPool::onActivate() {
    instance() = *this;
}

void ObjectPool::onFirstFrame() {
    ContainerObject = createObject("ObjectPool");
    // The container and the queues must exist before the loop, because PoolObject ignores objects
    // without a container and indexes Pool by entry.
    Pool.assign(Entries.size(), {});
    for (const auto& [prefab, count] : Entries) {
        for (int made = 0; made < count; ++made) PoolObject(instantiateInactive(prefab));
    }
    if (!Pool.empty()) logOldLine("Pool count {}", Pool.front().size());
    callAfter(warmUpSeconds, "init", &ObjectPool::init);
}

void ObjectPool::init() {
    GetObjectForType("Camera", true);
}

Ref<SceneObject> ObjectPool::GetObjectForType(std::string_view name, bool onlyPooled) {
    for (std::size_t entry = 0; entry < Entries.size(); ++entry) {
        if (Entries[entry].Prefab.name != name) continue;
        // Pool is still empty before onFirstFrame, hence the size test.
        while (entry < Pool.size() && !Pool[entry].empty()) {
            const Ref<SceneObject> copy = Pool[entry].front();
            Pool[entry].pop_front();
            // A resting copy may have been destroyed in the meantime, so empty references are
            // dropped and the next one is tried.
            if (!copy) continue;
            copy->setParent(nullptr);
            return copy;
        }
        if (!onlyPooled) return instantiateInactive(Entries[entry].Prefab);
    }
    return {};
}

void ObjectPool::PoolObject(SceneObject& copy) {
    const auto entry = std::ranges::find_if(Entries, [&](const auto& each) { return each.Prefab.name == copy.name(); });
    if (entry == Entries.end()) return;
    copy.setActive(false);
    // The test follows the deactivation, whose hooks may have returned the object themselves.
    if (!ContainerObject || copy.isDestroyed() || copy.parent() == ContainerObject) return;
    copy.setParent(ContainerObject.get());
    Pool.at(entry - Entries.begin()).emplace_back(copy);
}

void HitEffectPooling::onActivate() {
    // An object can be reused before its old timer fires. Without this, that timer would cut the
    // new use short.
    cancelCalls("Deactivate");
    callAfter(lifeTime, "Deactivate", &HitEffectPooling::Deactivate);
}

void HitEffectPooling::onDeactivate() {
    object().setPosition({});
}

void HitEffectPooling::Deactivate() {
    ObjectPool::instance()->PoolObject(object());
}

void HitParticlePooling::onActivate() {
    for (const auto& system : particles) system->play();
    object().destroyAfter(particleSeconds);
}

void DummypooledObject::onFirstFrame() {
    callAfter(firstUseSeconds, "disableMe", &DummypooledObject::disableMe);
}

void DummypooledObject::disableMe() {
    ObjectPool::instance()->PoolObject(object());
}

} // namespace redoubt
