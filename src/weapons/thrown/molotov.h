/*
 * Declares a thrown weapon on top of LoadedWeapon, whose hooks it overrides; the ammunition counts
 * and throwing_ decide whether a bottle may leave the hand.
 */
#pragma once

#include "platform/scene/template.h"
#include "weapons/guns/loaded_weapon.h"

namespace redoubt {

/// Lights a bottle, throws it and takes the next.
class molotov final : public LoadedWeapon {
public:
    AnimationClip emptyAnim, reloadAnim, idleAnim;
    float idleAnimSpeed = 0.4f;
    Template projectile;
    float throwforce = 200;
    Ref<SceneObject> lighterparticles, bottleparticles, handmolotov;

    molotov();

    void fire();

private:
    void draw() override;
    void stow() override;
    void abandon() override;
    void pose() override;
    void startInterludes() override;
    void act() override;

    // Both must be used up: with ammo at 0 and currentammo at 1, one last throw remains.
    bool isSpent() const { return ammo <= 0 && currentammo < 1; }
    Routine throwprojectile(float waitTime);
    void takeNextBottle();
    void showEmptyHand();

    bool throwing_ = false;
};

} // namespace redoubt
