/*
 * Plays the same story with every weapon in the table: fire, break off a reload by switching, come
 * back, run dry, pick up more and run dry again. The harm done to the target at the end shows
 * whether any round was lost or fired twice. A separate test keeps the table complete against the
 * gun list.
 */
#include "battle/player/walker.h"
#include "content/weapons/gun_list.h"
#include "support/arsenal_test.h"
#include "weapons/guns/loaded_weapon.h"

namespace redoubt {
namespace {

// What the weapon can harm. One for `props` must leave the enemy's health alone, yet still
// register in the target's `DamageLog`.
enum class Hurts { enemies, props };

struct Case {
    const char* key;
    int clip, reserve; ///< Both 0 for a weapon without ammunition.
    float distance;
    Hurts hurts = Hurts::enemies;
    /// What one round does, where that is certain.
    float harmPerRound = 0;
};

// Fields left out take their defaults, so {"bow", 1, 2, 6} hurts enemies by an amount that is not
// checked.
const Case cases[] = {
    {"pistol", 3, 5, 6, Hurts::enemies, 35},
    {"rifle", 3, 5, 6, Hurts::enemies, 30},
    {"shotgun", 3, 5, 6, Hurts::enemies, 8 * 18},
    {"revolver", 3, 5, 6, Hurts::enemies, 70},
    {"bow", 1, 2, 6},
    {"akimbo", 3, 5, 6, Hurts::enemies, 34},
    {"thumper", 2, 3, 6, Hurts::enemies, 10 * 30},
    {"crossbow", 1, 2, 6},
    {"remote_bomb", 1, 2, 2},
    {"blaster", 3, 5, 6, Hurts::enemies, 8 * 22},
    {"sniper", 3, 5, 6, Hurts::enemies, 130},
    {"machinegun", 3, 5, 6, Hurts::enemies, 36},
    {"slugger", 3, 5, 6},
    {"pulser", 3, 5, 6},
    {"rpg", 1, 2, 12},
    {"minigun", 3, 5, 6, Hurts::enemies, 32},
    {"flamethrower", 3, 5, 4, Hurts::props},
    {"shield", 12, 120, 6, Hurts::enemies, 40},
    {"molotov", 1, 5, 5},
    {"knife", 0, 0, 1.5f, Hurts::props},
    {"bat", 0, 0, 1.5f, Hurts::props},
    {"flashlight", 0, 0, 1.5f, Hurts::props},
    {"chainsaw", 0, 0, 1, Hurts::props},
};

class EveryWeapon : public ArsenalTest, public testing::WithParamInterface<Case> {
protected:
    void pullTrigger() {
        // The bow is zoomed before it is fired. This runs several times in a test, and the check
        // keeps a later call from pressing zoom again. The view makes the comparison one of text,
        // not of pointers.
        if (GetParam().key == std::string_view("bow") && !inventory->isZoomed) inventory->ZoomPressed();
        hold("Fire1");
    }

    void fireUntilDry() {
        const auto& weapon = inHand<LoadedWeapon>();
        pullTrigger();
        // Both clip and reserve must reach zero, within 90 seconds of game time.
        ASSERT_TRUE(runUntil([&] { return weapon.currentammo == 0 && weapon.ammo == 0; }, 90));
        // Time for the last projectiles to land, and for a wrong extra shot to show up in the
        // harm.
        runFor(4);
        EXPECT_EQ(ammoText(), "0 / 0");
    }

    void expectHarm(CommonEnemyBehaviour& target, int rounds) {
        const Case& weapon = GetParam();
        EXPECT_EQ(harmTo(target) > 0, weapon.hurts == Hurts::enemies);
        if (weapon.hurts == Hurts::props) {
            EXPECT_GT(target.object().get<DamageLog>()->total, 0);
        }
        if (weapon.harmPerRound > 0) {
            // The shotgun's 8 * 18 is 144 a round, so ten rounds must do 1440.
            EXPECT_FLOAT_EQ(harmTo(target), weapon.harmPerRound * rounds);
        }
    }
};

TEST_P(EveryWeapon, SpendsEachRoundOnceThroughReloadsSwitchesAndRunningDry) {
    const Case& weapon = GetParam();
    CommonEnemyBehaviour& target = addTarget(weapon.distance);
    arm(weapon.key, weapon.clip, weapon.reserve);
    pullTrigger();
    // Without ammunition there is nothing to count: the weapon is used for two seconds. The 0
    // rounds passed on do not matter, as these cases set no harm per round.
    if (weapon.clip == 0) {
        runFor(2);
        return expectHarm(target, 0);
    }
    EXPECT_EQ(ammoText(), format("{} / {}", weapon.clip, weapon.reserve));

    // Only a pick-up can switch in mid-reload.
    ASSERT_TRUE(runUntil([&] { return inHand<LoadedWeapon>().isreloading; }));
    // The trigger is let go, so that the knife is not used on the target, whose harm is added up
    // at the end.
    hold("Fire1", false);
    EXPECT_FALSE(inventory->canswitch);
    // Goes through although `canswitch` is false, and so interrupts the reload halfway.
    inventory->AddWeapon(idOf("knife"));
    waitUntilDrawn();
    EXPECT_EQ(ammoText(), "");
    // Back to the first weapon, whose rounds must have survived the broken-off reload.
    cycle();
    ASSERT_EQ(inventory->currentWeapon, idOf(weapon.key));
    fireUntilDry();

    // The trigger is still held when more arrives.
    inventory->AddWeaponAmmos(2);
    fireUntilDry();
    // For the pistol that is 3 + 5 + 2 = 10 rounds at 35, so 350 in all.
    expectHarm(target, weapon.clip + weapon.reserve + 2);
}

INSTANTIATE_TEST_SUITE_P(Arsenal, EveryWeapon, testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.key; });

// Works one way only: a listed weapon without a case fails here, while a case whose weapon is not
// in the list goes unnoticed.
TEST(GunList, EveryShippedWeaponHasItsCase) {
    for (const GunList::Weapon& weapon : gunList().weapons)
        EXPECT_TRUE(std::ranges::any_of(cases, [&](const Case& known) { return known.key == weapon.key; }))
            << weapon.key;
}

} // namespace
} // namespace redoubt
