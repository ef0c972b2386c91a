#pragma once

#include "platform/animation/clip_player.h"

namespace redoubt {

class Light;

/// Plays the same clips on a pair of hands and on their weapon. The idle loop runs beneath the others.
class FPV_WeaponController final : public Component {
public:
    Ref<ClipPlayer> animation_HAND, animation_WEAPON;
    std::vector<AnimationClip> attackAnimations;
    AnimationClip idleAnimation, drawAnimation;
    AnimationClip reloadAnimation; ///< May be empty.

    void Draw() { play("DRAW"); }
    void Idle() { play("IDLE"); }
    void Reload();
    void Attack();

private:
    void onAlive() override;
    void add(const AnimationClip& clip, const std::string& name, Wrap wrap, int layer);
    void play(const std::string& name);
    void stopAttack();

    std::string FireAnimationName_last;
};

/// Flashes a light when a weapon that is seen from outside fires.
class TPV_WeaponController final : public Component {
public:
    Ref<Light> lightOnShot; ///< May be empty.

    void Attack();

private:
    Routine EnableLight();
};

} // namespace redoubt
