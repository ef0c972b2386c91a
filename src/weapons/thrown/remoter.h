#pragma once

#include "platform/scene/template.h"
#include "weapons/guns/loaded_weapon.h"

namespace redoubt {

/// One press of the trigger sticks a bomb to what is ahead; the next sets it off.
class remoter final : public FPSCommonWeaponSpecs {
public:
    SoundClip placeSound, reloadSound;
    AnimationClip placeAnim;
    LayerMask mask = allLayers;
    Ref<SceneObject> handbomb, bombposition;
    Template bombprefab;

    void placebomb();
    void fire();
    void reload();

private:
    void draw() override;
    void abandon() override;
    void startInterludes() override;
    void act() override;

    Routine setbomb(float waitTime);
    void stickBomb();
    Routine setfire();

    Ref<SceneObject> bombInstance;
    bool bombready = false;
    bool placing_ = false;
};

} // namespace redoubt
