#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"
#include "weapons/guns/loaded_weapon.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

class GunsInBattle : public BattleTest {
protected:
    /// A battle with these guns, whose one soldier stands far off.
    void fightWith(std::string_view guns, std::string_view more = {}) {
        openStage(format("guns: {}\n{}\nlocations: [{{soldiers: [{{units: [{{kind: rifleman, at: [60, 60]}}]}}]}}]",
                         guns, more));
        beginBattle();
        runFor(2);
        inventory = findFirst<weaponselector>();
    }

    LoadedWeapon& inHand() const { return *inventory->Weapons[inventory->currentWeapon]->get<LoadedWeapon>(); }
    std::string figures() const { return inventory->ammotext->text(); }

    void fireOnce() {
        tap("Fire1");
        runFor(0.6f);
    }
    void reload() {
        tap("Reload");
        runFor(3);
    }

    static void hold(Key key, bool down) { input().send(KeyEvent{key, down}); }

    Ref<weaponselector> inventory;
};

TEST_F(GunsInBattle, AReloadFromASmallReserveKeepsWhatTheClipHeld) {
    fightWith("[{gun: pistol, clip: 20, reserve: 27}]");
    for (const char* expected : {"20 / 7", "20 / 6"}) {
        fireOnce();
        reload();
        EXPECT_EQ(figures(), expected);
    }
    fightWith("[{gun: machinegun, clip: 50, reserve: 5}]");
    inHand().currentammo = 20;
    reload();
    EXPECT_EQ(figures(), "25 / 0");
}

TEST_F(GunsInBattle, TheRevolverPutsWhatItsChambersCannotHoldBackInTheReserve) {
    fightWith("[{gun: revolver, clip: 9, reserve: 10}]");
    EXPECT_EQ(figures(), "6 / 13");
    for (int shot = 0; shot < 3; ++shot) fireOnce();
    reload();
    EXPECT_EQ(figures(), "6 / 10");
}

TEST_F(GunsInBattle, OnALadderAGunMayBeChosenButComesOutOnlyAtTheTop) {
    fightWith("[{gun: rifle, clip: 30, reserve: 90}, {gun: pistol, clip: 12, reserve: 48}]",
              "start: {at: [-38, 37], turn: 90}\nprops: [{kind: ladder, at: [-36.1, 37], turn: 270}]");
    const int rifle = inventory->currentWeapon;
    const auto anyGunOut = [&] {
        return std::ranges::any_of(inventory->Weapons, [](const auto& gun) { return gun->isActiveSelf(); });
    };
    // Each gun has been in hand once, so the display knows both reserves.
    for (int turn = 0; turn < 2; ++turn) {
        tap("CycleWeapons");
        runFor(inventory->selectInterval);
    }
    ASSERT_EQ(inventory->currentWeapon, rifle);
    hold(Key::W, true);
    runFor(1);
    hold(Key::X, true);
    ASSERT_TRUE(runUntil([&] { return inventory->hideweapons; }, 2));
    hold(Key::X, false);

    input().send(WheelEvent{1});
    input().feedButton("Fire1", true);
    runFor(0.8f);
    ASSERT_TRUE(inventory->hideweapons) << "still climbing";
    EXPECT_NE(inventory->currentWeapon, rifle);
    EXPECT_FALSE(anyGunOut());
    EXPECT_EQ(figures(), "12 / 48");
    ASSERT_TRUE(runUntil([&] { return !inventory->hideweapons; }, 5));
    input().feedButton("Fire1", false);
    EXPECT_EQ(inventory->Weapons[rifle]->get<LoadedWeapon>()->currentammo, 30);
    // Onto the roof, or it would fall back onto the ladder.
    runFor(0.5f);
    hold(Key::W, false);

    runFor(1);
    EXPECT_FALSE(inventory->hideweapons);
    EXPECT_TRUE(inventory->Weapons[inventory->currentWeapon]->isActiveSelf());
    EXPECT_EQ(figures(), "12 / 48");
}

} // namespace
} // namespace redoubt
