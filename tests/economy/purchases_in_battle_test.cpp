/*
 * Buys goods in the menus and in the store opened from a battle, then uses them in the fight to
 * show that they arrive. Tests start a battle with fight(), which keeps its one enemy far away,
 * and either leave for the menu and come back or shop while time stands still. The wallet, the
 * display and the battle are then compared after each use.
 */
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/player/rig_registry.h"
#include "economy/store/not_enough_panel.h"
#include "economy/wallet/weapon_manager_store.h"
#include "interface/display_test.h"
#include "weapons/guns/loaded_weapon.h"
#include "weapons/inventory/weapon_selector.h"
#include "weapons/launchers/weapon_controller.h"
#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {
namespace {

class Purchases : public DisplayTest {
protected:
    /// From the pause to the main menu, with money to spend and the stage still selected.
    void leaveForTheMenu() {
        wallet().addCash(10'000);
        wallet().addCoins(100);
        pressInTurn({"Pause", "Paused/Menu", "Top bar/Back"});
    }

    // The purchases are made after the briefing page and before the battle starts, so the list
    // must leave "To battle" within reach.
    void goToBattleBuying(std::initializer_list<const char*> presses) {
        pressInTurn({"Missions", "Mission 1", "Stage 1-1", "Briefing/Next"});
        pressInTurn(presses);
        press("To battle");
        awaitBriefing();
        beginBattle();
        runFor(2.5f);
    }

    void pressInTurn(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            // Pages take time to appear, so each control is awaited first. A failed wait ends this
            // helper but not the calling test.
            ASSERT_TRUE(runUntil([&] { return canPress(control); })) << control;
            // A captured mouse has no pointer.
            tap(control);
            runFor(0.3f);
        }
    }

    void fight(std::string_view rig) {
        openStage(
            format("rig: {}\nstart: {{at: [-40, -60]}}\n"
                   "locations: [{{soldiers: [{{units: [{{kind: rifleman, at: [60, 60]}}]}}]}}]",
                   rig));
        beginBattle();
    }

    static bool showsArmourBar() { return display().playerArmourSlider->isActive(); }
};

TEST_F(Purchases, AGunItsUpgradeArmourAndAMedicalPackServeInTheNextBattle) {
    fight("walker");
    leaveForTheMenu();
    pressInTurn({"Weapons", "Gun 1", "Buy", "Damage/Upgrade", "Top bar/Back"});
    goToBattleBuying({"Medical packs", "Buy", "Armour", "Offer 2", "Buy"});

    const weaponselector& guns = *findFirst<weaponselector>();
    ASSERT_EQ(guns.currentWeapon, 1);
    EXPECT_EQ(guns.Weapons[1]->get<FPSCommonWeaponSpecs>()->damage,
              hub().weaponManager->GetGunModelWithId(1).GetDamageItem().values[1]);

    // Despite its name, this call takes the given points away: 50 leaves 50 of 100. With the
    // armour on, a hit of 139 is taken by the armour and the health stays at 50.
    battle().SetPlayersHealth(50);
    pressKey(Key::J);
    battle().SetPlayersHealth(139);
    EXPECT_TRUE(showsArmourBar());
    EXPECT_EQ(battle().PlayerHealth, 50);

    EXPECT_EQ(display().mediPackCount->text(), "1");
    pressKey(Key::H);
    EXPECT_EQ(battle().PlayerHealth, 100);
}

TEST_F(Purchases, AMissileAndAnAirStrikeServeInTheNextBattle) {
    // With no missiles to begin with, the one counted later is the one bought.
    prefs().setInt("missilesCount", 0);
    fight("mounted_gun");
    leaveForTheMenu();
    goToBattleBuying({"Missiles", "Offer 0", "Air strikes", "Offer 0"});
    EXPECT_EQ(display().limitedMissilesCountText->text(), "1");
    EXPECT_EQ(display().airStrikeCountText->text(), "1");

    pressKey(Key::MouseRight);
    EXPECT_FALSE(hub().refAllController->getCurrentController()->launcher(0)->isReady());
    EXPECT_EQ(wallet().GetMissileCount(), 0);

    const Ref<CommonEnemyBehaviour> enemy = livingEnemies().front();
    // The enemy is brought to 25 units from the player, as it starts too far off for the air
    // strike to reach it.
    enemy->object().setPosition(activeRig()->position() + Vec3(0, 0, 25));
    pressKey(Key::T);
    EXPECT_EQ(wallet().GetAirStrikeCount(), 0);
    EXPECT_TRUE(runUntil([] { return livingEnemies().empty(); }));
}

TEST_F(Purchases, WhatIsBoughtDuringAPauseCanBeUsedAtOnce) {
    fight("walker");
    wallet().addCash(10'000);
    const auto shop = [&](std::initializer_list<const char*> presses) {
        pressInTurn({"Pause", "Paused/Store"});
        pressInTurn(presses);
        press("Store/Back");
        // Leaving the store returns to the pause menu, so time is still stopped until the battle
        // is resumed.
        EXPECT_EQ(timeScale(), 0);
        press("Paused/Resume");
    };
    shop({"Store/Armour", "Offer 1", "Buy"});
    pressKey(Key::J);
    battle().SetPlayersHealth(50);

    shop({"Medical packs", "Buy"});
    EXPECT_EQ(display().mediPackCount->text(), "1");
    // The first armour has taken 50 points and is still worn after another visit to the store.
    EXPECT_TRUE(showsArmourBar());

    // A second armour is whole, however the first ended.
    battle().SetPlayersHealth(500);
    shop({"Store/Armour", "Offer 3", "Buy"});
    pressKey(Key::J);
    battle().SetPlayersHealth(159);
    EXPECT_TRUE(showsArmourBar());
    EXPECT_EQ(battle().PlayerHealth, 100);
}

TEST_F(Purchases, RunningOutFreezesTheBattleUntilTheStoreAndItsNotEnoughPanelAreLeft) {
    fight("walker");
    // Without coins the offer leads to the panel for too little money, and closing that must
    // neither sell anything nor leave the store.
    pressInTurn({"AirStrike", "Out of stock/Store", "Air strikes", "Offer 0", "NotEnoughCashUI/Close"});
    EXPECT_EQ(wallet().GetAirStrikeCount(), 0);
    wallet().addCoins(100);
    press("Offer 0");
    EXPECT_EQ(timeScale(), 0);
    press("Store/Back");
    // This store was opened from the battle and not from the pause menu, so leaving it starts time
    // again at once.
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(display().airStrikeCountText->text(), "1");

    display().OpenInApp();
    pressInTurn({"Watch video"});
    host.finishVideo();
    EXPECT_EQ(wallet().GetTotalCashCount(), 500);
    // The reward is paid while the panel stays open, and the battle waits until the panel is left.
    EXPECT_EQ(timeScale(), 0);
    pressKey(Key::Escape);
    step();
    EXPECT_EQ(timeScale(), 1);
    // The same key press must close the panel without opening the pause menu.
    EXPECT_FALSE(findFirst<NotEnoughCreditUI>() || isShown("Paused"));
}

} // namespace
} // namespace redoubt
