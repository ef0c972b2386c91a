/*
 * Makes the templates for what can be picked up. Each pairs a name with a function that dresses a
 * fresh object: a model, a ring with a trigger zone, and the component that acts on the visit.
 */
#include "content/weapons/pickups.h"

#include "battle/stage/stage_layout.h"
#include "content/layers.h"
#include "content/weapons/gun_list.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "weapons/inventory/pickups.h"

namespace redoubt {
namespace {

/// Small things are shown larger than life, so that they can be seen from afar.
constexpr float leastShownLength = 0.55f;

// The sphere spans heights from -0.1 to 1.7 around an origin on the ground.
void addZone(SceneObject& pickup) {
    pickup.addChild("Ring").add<Model>("weapons/pickup_ring").setCastsShadows(false);
    pickup.setLayer(layers::zone);
    pickup.add<SphereCollider>(0.9f, Vec3(0, 0.8f, 0)).isTrigger = true;
}

void addFloatingItem(SceneObject& pickup, std::string_view model) {
    SceneObject& item = pickup.addChild("Item");
    const float length = glm::length(item.add<Model>(model).setGloss(0.6f).bounds().size());
    // The length is the diagonal of the model's bounds. One of 0.22 is scaled by 2.5 to reach
    // 0.55; from 0.44 up the factor stays 1.25. Only the item is scaled, so the ring and the zone
    // keep their size.
    item.setLocalScale(Vec3(std::max(1.25f, leastShownLength / length)));
    item.add<PickupDisplay>();
    addZone(pickup);
}

} // namespace

Template gunPickup(const GunItem& gun, bool unlocks) {
    // The gun is captured by value because the template can outlive the caller's reference. Its
    // name is looked up when the object is built.
    return {"Gun pick-up", [gun, unlocks](SceneObject& object) {
                addFloatingItem(object, displayModelOf(gun.gunId));
                auto& pickup = object.add<AddWeaponWithAmmo>();
                pickup.gunId = gun.gunId;
                pickup.clipSize = gun.clipSize;
                pickup.ammos = gun.totalAmmos;
                pickup.shouldUnlockFromStore = unlocks;
                pickup.gunName = gunList().weapons.at(gun.gunId).name;
            }};
}

Template spareWeaponPickup(int gunId) {
    return {"Spare weapon pick-up", [gunId](SceneObject& object) {
                addFloatingItem(object, displayModelOf(gunId));
                object.add<TriggerWeapon>().weaponNumber = gunId;
            }};
}

Template grenadePickup() {
    return {"Grenade pick-up", [](SceneObject& object) {
                addFloatingItem(object, "weapons/grenade");
                object.add<grenadepickup>();
            }};
}

Template ammoPickup() {
    return {"Ammunition pick-up", [](SceneObject& object) {
                // Neither enlarged nor given a `PickupDisplay`, unlike the floating items.
                object.addChild("Box").add<Model>("weapons/ammo_box");
                addZone(object);
                object.add<PickUpHandler>().pickUpSound = SoundClip("pickups/ammo");
            }};
}

} // namespace redoubt
