#pragma once

#include <string>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class weaponselector;

/// On a trigger: something that the player takes by walking into it.
class Pickup : public Component {
protected:
    virtual void collect(SceneObject& player) = 0;
    void onTriggerEnter(Collider& other) override;
};

/// A gun: for this battle with some ammunition, or for good.
class AddWeaponWithAmmo final : public Pickup {
public:
    int gunId = 0;
    int ammos = 20;
    int clipSize = 5;
    bool shouldUnlockFromStore = false;
    std::string gunName = "Default";

    void SetGunName();

private:
    void onAlive() override;
    void collect(SceneObject& player) override;

    bool isCollected = false;
};

/// A pick-up that changes the inventory, sounds its switch and is gone.
class InventoryPickup : public Pickup {
    virtual void give(weaponselector& inventory) = 0;
    void collect(SceneObject& player) override;
};

class grenadepickup final : public InventoryPickup {
    void give(weaponselector& inventory) override;
};

/// Makes a weapon reachable by switching, without drawing it.
class TriggerWeapon final : public InventoryPickup {
public:
    int weaponNumber = 0;

private:
    void give(weaponselector& inventory) override;
};

/// A store of ammunition that gives a few rounds at every visit.
class PickUpHandler final : public Pickup {
public:
    SoundClip pickUpSound;

private:
    void onTriggerEnter(Collider& other) override;
    void collect(SceneObject& player) override;
};

/// Turns and bobs a pick-up's model above its place, to catch the eye.
class PickupDisplay final : public Component {
public:
    float height = 0.9f;

private:
    void onFrame() override;
};

} // namespace redoubt
