#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace redoubt {

class ParticleSystem;

/// Switched-off copies of the templates that a battle uses many times a second, addressed by template name.
class ObjectPool final : public Component {
public:
    struct ObjectPoolEntry {
        Template Prefab;
        int Count = 0; ///< Copies made at the start.
    };

    static inline PerRun<Ref<ObjectPool>> instance;

    std::vector<ObjectPoolEntry> Entries;
    /// The resting copies of each entry.
    std::vector<std::deque<Ref<SceneObject>>> Pool;
    Ref<SceneObject> ContainerObject;

    /// A switched-off root for the caller to place and activate. When none is resting a new one is made, unless
    /// `onlyPooled`. Empty for an unknown name.
    Ref<SceneObject> GetObjectForType(std::string_view name, bool onlyPooled = false);
    /// Takes an object back, by its name. One that belongs to no entry is left alone.
    void PoolObject(SceneObject& copy);

private:
    void onActivate() override;
    void onFirstFrame() override;
    void init();
};

/// Goes back to the pool a fixed time after each activation.
class HitEffectPooling final : public Component {
public:
    float lifeTime = 0.5f;

private:
    void onActivate() override;
    void onDeactivate() override;
    void Deactivate();
};

/// Plays its particles when activated, and is destroyed soon after.
class HitParticlePooling final : public Component {
public:
    std::vector<Ref<ParticleSystem>> particles;

private:
    void onActivate() override;
};

/// Goes back to the pool after its first use only.
class DummypooledObject final : public Component {
    void onFirstFrame() override;
    void disableMe();
};

} // namespace redoubt
