/*
 * Checks how weapons, ammunition and upgrades come into the player's inventory and how the hand
 * moves between them. Guns arrive through the store, through a default list or through pickups
 * placed on the player, and the result is read from the selector, the weapon objects and the
 * ammunition text. Changes take time to show, so the tests step or wait until the gun is drawn
 * before they read. A separate test feeds faulty gun lists to the reader and looks at the error
 * text.
 */
#include "battle/stage/stage_layout.h"
#include "content/weapons/gun_list.h"
#include "content/weapons/pickups.h"
#include "foundation/game_controller.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/data_node.h"
#include "platform/ui/slider.h"
#include "support/arsenal_test.h"
#include "weapons/guns/gun.h"
#include "weapons/inventory/ammo_bridge.h"
#include "weapons/inventory/weapon_table.h"

namespace redoubt {
namespace {

class InventoryTest : public ArsenalTest {
protected:
    // Placing the pickup on the player stands in for walking. The returned reference turns empty
    // if the pickup is destroyed within the three steps, and callers use that to tell a used
    // pickup from one left lying.
    Ref<SceneObject> walkInto(const Template& pickup) {
        const Ref<SceneObject> placed = instantiate(pickup, walker->position());
        step(3);
        return placed;
    }

    long weaponsOnShow() const {
        return std::ranges::count_if(inventory->Weapons, [](const auto& weapon) { return weapon->isActiveSelf(); });
    }
};

// Gun 1 comes before gun 0 in the list and is the one drawn. Its two upgrades must show both in
// hand, as 35 rounds and 36 damage, and in the store's table, while the _Fast table keeps the
// plain clip of 20.
TEST_F(InventoryTest, TheStoreEquipsTheLastGunOwnedWithItsUpgrades) {
    WeaponManagerStore& store = *hub().weaponManager;
    store.PurchaseGun(1);
    store.GetGunModelWithId(1).BuyUpgradeById(GunModel::clipSizeTrack);
    store.GetGunModelWithId(1).BuyUpgradeById(GunModel::damageTrack);
    inventory->setUnlockedGuns();
    waitUntilDrawn();
    EXPECT_THAT(inventory->unlockedGunsIds, testing::ElementsAre(1, 0));
    EXPECT_EQ(ammoText(), "35 / 240");
    EXPECT_EQ(inHand<Gun>().damage, 36);
    EXPECT_EQ(Weapons::GetDataByID_WeaponStore(1, Weapons::wSlotsType::Assault_Rifle)->_clip, 35);
    EXPECT_EQ(Weapons::GetDataByID_Fast(1, Weapons::wSlotsType::Assault_Rifle)->_clip, 20);
    // Id 2 exists as a gun but not in this slot, so the lookup has to come back empty.
    EXPECT_FALSE(Weapons::GetDataByID_WeaponStore(2, Weapons::wSlotsType::Assault_Rifle));
}

// The list wraps at both ends: 1, 2, 5, then 1 again, and back from 1 to 5.
TEST_F(InventoryTest, SwitchingGoesRoundTheOwnedGunsEveryTwoSeconds) {
    inventory->SetDefaultGuns({{1, 5, 5}, {2, 5, 5}, {5, 5, 5}});
    runFor(2.1f);
    for (const auto& [direction, expected] : {std::pair{1, 2}, {1, 5}, {1, 1}, {-1, 5}, {-1, 2}}) {
        input().feedAxis("CycleWeapons", direction);
        // The axis is held for 1.9 seconds and must cause one switch only. The 0.2 seconds at rest
        // bring the total to 2.1, just past the interval, so the next switch is accepted.
        runFor(1.9f);
        EXPECT_EQ(inventory->currentWeapon, expected);
        input().feedAxis("CycleWeapons", 0);
        runFor(0.2f);
    }
}

// The shotgun's 8 must not leak into the rifle's reserve, which shows the 60 it came with. A
// second pistol adds its 20 to the 10 in reserve, while the clip stays at 12 and the 5 rounds in
// the found one are not counted.
TEST_F(InventoryTest, APickedUpReserveCountsOnce) {
    arm("pistol", 12, 10);
    walkInto(gunPickup({idOf("shotgun"), 4, 8}));
    walkInto(gunPickup({idOf("rifle"), 30, 60}));
    waitUntilDrawn();
    EXPECT_EQ(weaponsOnShow(), 1);
    EXPECT_EQ(ammoText(), "30 / 60");

    walkInto(gunPickup({idOf("pistol"), 5, 20}));
    waitUntilDrawn();
    EXPECT_EQ(ammoText(), "12 / 30");
    // The ammunition pickup is still active after being walked into, unlike the grenade pickup,
    // which disappears.
    EXPECT_TRUE(walkInto(ammoPickup())->isActive());
    walker->get<WeaponAmmoManagerCS>()->AddAmmos(20);
    step();
    EXPECT_EQ(ammoText(), "12 / 58");
    // The text and the gun's own count have to agree after the bridge has added to the reserve.
    EXPECT_EQ(inHand<Gun>().ammo, 58);
}

TEST_F(InventoryTest, OtherPickupsActOnce) {
    arm("pistol", 12, 10);
    const int grenades = inventory->grenade;
    EXPECT_FALSE(walkInto(grenadePickup()));
    EXPECT_EQ(inventory->grenade, grenades + 1);
    walkInto(spareWeaponPickup(idOf("bat")));
    EXPECT_TRUE(inventory->HaveWeapons[idOf("bat")]);

    // With the flag set the pickup unlocks the gun in the store and puts it in hand. Another copy
    // made afterwards, far from the player, is inactive from the start because the gun is already
    // owned.
    const Template unlock = gunPickup({idOf("revolver")}, true);
    walkInto(unlock);
    EXPECT_TRUE(hub().weaponManager->GetIsGunUnlocked(idOf("revolver")));
    EXPECT_EQ(inventory->currentWeapon, idOf("revolver"));
    EXPECT_FALSE(instantiate(unlock, Vec3(0, 0, 20)).isActive());
}

// Zooming out again after a single step must cancel the scope that was on its way. Otherwise it
// would appear over a gun that is no longer aimed.
TEST_F(InventoryTest, TheScopeFollowsTheZoom) {
    arm("sniper", 5, 0);
    const SceneObject& rifle = *inHand<Gun>().object().findChild("gun");
    inventory->ZoomPressed();
    step();
    inventory->ZoomPressed();
    runFor(0.5f);
    EXPECT_FALSE(hud.scope->isActiveSelf());
    EXPECT_TRUE(rifle.isActiveSelf());

    inventory->ZoomPressed();
    hud.zoomSlider->setValue(0.5f);
    runFor(4);
    EXPECT_TRUE(hud.scope->isActiveSelf());
    EXPECT_FALSE(rifle.isActiveSelf());
    // The slider at one half takes 10 off the scope's 28, which leaves a field of view of 18.
    EXPECT_NEAR(inHand<Gun>().maincamera->fieldOfView, 28 - 10, 0.1f);
    cycle();
    EXPECT_FALSE(hud.scope->isActiveSelf());
}

TEST(GunList, BadDataNamesItsLine) {
    // The text under test lands on the third line of the document, which is why each pattern
    // starts with :3. If nothing is thrown the result is an empty string, which matches no
    // pattern, so a fault that goes unnoticed fails the test.
    const auto problem = [](const std::string& gun) -> std::string {
        try {
            readGunList(DataNode::parse(
                "sold:\n  - {name: A, price: 1, Damage: 1, Reload: 1, Zoom: 1, FireRate: 1, Ammo: 1,\n     " + gun +
                    "}",
                "guns.yaml"));
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    };
    // Each case has one fault: two values need one price between them, seven rounds are too many
    // for the revolver, a clip or a range of 0 is refused, and a shot must name its pellets.
    EXPECT_THAT(problem("key: pistol, Clip: {values: [1, 2], prices: []}"), testing::ContainsRegex(":3.*one price"));
    EXPECT_THAT(problem("key: revolver, Clip: 7"), testing::ContainsRegex(":3.*more rounds"));
    EXPECT_THAT(problem("key: pistol, Clip: 0"), testing::ContainsRegex(":3.*above 0"));
    EXPECT_THAT(problem("key: pistol, Clip: 1, shot: {spread: 0, aimed: 0, range: 0, pellets: 1}"),
                testing::ContainsRegex(":3.*range above 0"));
    EXPECT_THAT(problem("key: pistol, Clip: 1, shot: {spread: 0.1, aimed: 0, range: 9}"),
                testing::ContainsRegex(":3.*pellets"));
}

} // namespace
} // namespace redoubt
