#pragma once

#include "weapons/guns/held_weapon.h"

namespace redoubt {

class raycastfire;

/// A weapon with no ammunition, held in a gun's slot. It never aims and shows no crosshair.
class HandWeapon : public HeldWeapon {
protected:
    /// Whether the display is told to show no figures for it.
    virtual bool blanksAmmunition() const { return true; }

    void draw() override;
    void pose() override;
    void startInterludes() override;

private:
    bool drawnBefore_ = false;
};

/// A hand weapon that strikes with one short ray, part of the way through each swing.
class SwungWeapon : public HandWeapon {
public:
    Ref<raycastfire> weaponfirer;
    std::vector<SoundClip> fireSounds;
    std::vector<AnimationClip> fireAnims;

    SwungWeapon() { speed = 2; }

    void fire();

protected:
    virtual const std::vector<AnimationClip>& swings() const { return fireAnims; }
    void draw() override;
};

class flashlight final : public SwungWeapon {
public:
    AnimationClip idleAnim;
    float idleAnimSpeed = 0.4f;

private:
    bool blanksAmmunition() const override { return false; }
    void startInterludes() override;
    void act() override;
};

/// "Aim" changes between two grips, each with swings of its own. `fireAnims` and `hideAnim` are those of grip A.
class knife final : public SwungWeapon {
public:
    std::vector<AnimationClip> fireAnimsB;
    AnimationClip hideB, switchA, switchB;
    bool isA = true;

    void doswitch();

private:
    const std::vector<AnimationClip>& swings() const override { return isA ? fireAnims : fireAnimsB; }
    void draw() override;
    void stow() override { myanimation->play(isA ? hideAnim : hideB); }
    void act() override;
};

class baseballbat final : public SwungWeapon {
    float retractSpeed() const override { return quickRetract; }
    void act() override;
};

/// The blade that a gun is lowered for. It answers "melee" with one strike.
class meleeWeapon final : public Component {
public:
    SoundClip attackSound;
    Ref<AudioSource> myAudioSource;
    std::vector<AnimationClip> attackAnims;
    Ref<raycastfire> weaponfirer;
    float firedelay = 0.2f;

    void melee();

private:
    void onMessage(const Message& message) override { message.answer("melee", *this, &meleeWeapon::melee); }
};

} // namespace redoubt
