#pragma once

#include "weapons/melee/melee_weapons.h"

namespace redoubt {

class MeshRenderer;

/// On a trigger: while switched on, hurts what stays inside it, with sparks or blood.
class triggerdamage final : public Component {
public:
    float damage = 5; ///< Each second.
    Ref<SceneObject> particles, bloodparticles;
    SoundClip impactsound;
    Ref<AudioSource> myAudioSource;
    bool setOn = false;

private:
    void onFrame() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider&) override { quieten(); }
    void quieten();
};

/// Saws for as long as the trigger is pulled, and idles otherwise.
class chainsaw final : public HandWeapon {
public:
    Ref<triggerdamage> bladecollider;
    Ref<MeshRenderer> blade; ///< Its material's "_panning" runs the chain.
    SoundClip fireSound;
    AnimationClip fireAnim, idleAnim;
    float fireAnimSpeed = 1, idleAnimSpeed = 0.2f;

private:
    void startInterludes() override;
    void act() override;
    void abandon() override;
    void runChain(bool running);
};

/// Slides rows of teeth along a saw's bar for as long as the "_panning" of `blade` is not 0.
class SawChain final : public Component {
public:
    Ref<MeshRenderer> blade;
    Ref<SceneObject> outgoing, returning;
    float toothPitch = 0.03f;

private:
    void onFirstFrame() override { restPosition_ = outgoing->localPosition(); }
    void onFrame() override;

    Vec3 restPosition_;
    float travel_ = 0;
};

} // namespace redoubt
