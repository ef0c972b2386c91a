/*
 * Drives the battle's display with keys, clicks and touches and reads the outcome from the battle,
 * the wallet, the saved values and the widgets. Most tests call startBattle(), which opens a quiet
 * stage and closes its briefing, then set an exact stock or health before pressing anything. A
 * time scale of 0 is the sign that a screen holds the battle, and 1 that it has been handed back.
 * Input needs at least a step, and screens that animate need a short run, before their effect can
 * be read.
 */
#include "battle/player/rig_registry.h"
#include "content/economy/economy_screens.h"
#include "content/rigs/rigs.h"
#include "economy/store/older_store.h"
#include "interface/display_test.h"
#include "interface/hud/control_panel.h"
#include "interface/menus/screen_switcher.h"
#include "interface/menus/settings_screen.h"
#include "interface/popups/message_banner.h"
#include "interface/popups/popup_manager.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/ui/interface.h"
#include "platform/ui/slider.h"
#include "weapons/inventory/weapon_selector.h"
#include "weapons/launchers/weapon_controller.h"
#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {
namespace {

using Display = DisplayTest;

TEST_F(Display, ThePointerIsCapturedOnlyWhileTheBattleIsPlayedAndThePauseOutlastsTheStore) {
    reachBriefing();
    EXPECT_FALSE(input().pointerCaptured());
    // Pausing has no effect during the briefing; the pause screen belongs to a battle that has
    // started.
    display().ButtonClicks("Pause");
    EXPECT_FALSE(isShown("Paused"));
    pressKey(Key::Enter);
    ASSERT_TRUE(runUntil([] { return battle().isGameStarted; }));
    EXPECT_TRUE(input().pointerCaptured());

    pressKey(Key::Escape);
    runFor(0.5f);
    EXPECT_FALSE(input().pointerCaptured());
    press("Paused/Store");
    runFor(1.5f);
    // This Escape closes only the store. The pause beneath it remains, so time must still stand at
    // 0, and it takes the next Escape to resume.
    pressKey(Key::Escape);
    runFor(0.5f);
    EXPECT_FALSE(display().storeUI->isActive());
    EXPECT_EQ(timeScale(), 0);

    press("Paused/Sensitivity");
    pressKey(Key::Escape);
    runFor(0.5f);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(input().pointerCaptured());
}

TEST_F(Display, TheBriefingAndThePauseKeepTheHighestSensitivityThatTheSettingsOffer) {
    scenes().load("MainMenuNew");
    step(4);
    showMenuScreen(MenuScreen::settings);
    step();
    // The request is far beyond the slider's range, so the value that gets stored is its upper
    // limit, 1.5.
    findFirst<SettingsUIController>()->sensitivitySlider->setValue(100);
    const float chosen = Constants::getSensitivity();
    EXPECT_EQ(chosen, 1.5f) << "No rig turns faster than this, so the rest of the slider would do nothing";
    // The briefing and the pause screen both open after the choice. If either had a lower limit
    // and wrote its value back, the saved 1.5 would shrink.
    startBattle();
    pressKey(Key::Escape);
    runFor(0.5f);
    ASSERT_TRUE(isShown("Paused"));
    EXPECT_EQ(Constants::getSensitivity(), chosen);
}

TEST_F(Display, ClosingTheBriefingShowsTheSpareStickOnlyOnThePanelOfTheRigInPlay) {
    reachBriefing();
    std::vector<Ref<SceneObject>> sticks;
    for (const auto& panel : display().allControllersUI) {
        SceneObject& stick = panel->addChild("Spare stick");
        // The sticks start hidden, so one that is active later can only have been shown by its
        // panel's JoystickEnabler.
        stick.setActive(false);
        panel->add<JoystickEnabler>().joystick = stick;
        sticks.push_back(stick);
    }
    tap("Close briefing");
    const int rig = findFirst<AllGameControllers>()->getCurrentControllerId();
    // Panels are indexed by rig id, so the position in the list tells which one belongs to the rig
    // in play.
    for (int panel = 0; panel < std::ssize(sticks); ++panel)
        EXPECT_EQ(sticks[panel]->isActiveSelf(), panel == rig) << "panel " << panel;
}

TEST_F(Display, FingersAloneWalkLookFireAndPause) {
    reachBriefing();
    tap("Close briefing");
    runFor(2);
    const SceneObject& walker = *activeRig();
    const Vec3 start = walker.position(), facing = walker.forward();
    const int rounds = findFirst<weaponselector>()->currentammo;

    // Finger 0 goes down 50 above the stick's centre and is never lifted, so the player keeps
    // walking while finger 1 drags the view sideways by 15 * 10 = 150.
    input().send(TouchEvent{TouchEvent::Kind::Down, 0, *pointOfControl("Stick") + Vec2(0, 50)});
    input().send(TouchEvent{TouchEvent::Kind::Down, 1, {600, 400}});
    for (int i = 1; i <= 15; ++i) {
        input().send(TouchEvent{TouchEvent::Kind::Move, 1, {600 + 10 * i, 400}});
        step();
    }
    tap("Fire1");
    step(3);
    EXPECT_GT(glm::distance(walker.position(), start), 0.5f);
    // The cross product points sideways from the first view. For a level view the dot product is
    // the sine of the turn, so 0.2 asks for more than about 11.5 degrees towards that side.
    EXPECT_GT(glm::dot(walker.forward(), glm::cross(worldUp, facing)), 0.2f);
    EXPECT_LT(findFirst<weaponselector>()->currentammo, rounds);
    tap("Pause");
    EXPECT_TRUE(isShown("Paused"));
}

TEST_F(Display, TheTutorialHoldsTheBattleForItsFirstPageAndEndsForGood) {
    // Clearing the saved flag before the battle starts is what makes the tutorial appear.
    prefs().setInt("tutorialCompleted", 0);
    startBattle();
    ASSERT_TRUE(runUntil([] { return canPress("Step1/Next"); }));
    EXPECT_EQ(timeScale(), 0);
    // Each round closes one page with the first Enter, and the half second afterwards lets the
    // next page accept a press. Completion must stay false until the eleventh page is closed, and
    // time runs again from the first page's closing onwards.
    for (int page = 1; page <= 11; ++page) {
        ASSERT_TRUE(canPress(format("Step{}/Anywhere", page))) << page;
        EXPECT_FALSE(Constants::isTutorialCompleted());
        pressKey(Key::Enter);
        step(2);
        pressKey(Key::Enter); // Too soon to count.
        runFor(0.5f);
        EXPECT_EQ(timeScale(), 1);
    }
    EXPECT_TRUE(Constants::isTutorialCompleted());
    EXPECT_TRUE(input().pointerCaptured());
    for (const char* control : {"Stick", "Fire1", "Reload", "MediPack"}) EXPECT_TRUE(canPress(control)) << control;
}

TEST_F(Display, AMedicalPackIsSpentOnlyWhenItHeals) {
    startBattle();
    // Giving the difference sets the stock to exactly 1, whatever the save held; the same trick is
    // used for air strikes and missiles below.
    wallet().GiveMediPack(1 - wallet().GetMediPackCount());
    pressKey(Key::H);
    EXPECT_EQ(wallet().GetMediPackCount(), 1);
    battle().SetPlayersHealth(85);
    // The bar shows health lost, not health left: (100 - 85) / 100 = 0.15.
    EXPECT_FLOAT_EQ(display().playerHealthSlider->fill(), 0.15f);
    EXPECT_TRUE(display().healthDown);
    pressKey(Key::H);
    EXPECT_EQ(battle().PlayerHealth, 100);
    EXPECT_FALSE(display().healthDown);
    EXPECT_EQ(display().mediPackCount->text(), "0");
    // Health is full again here, yet the message appears, so an empty stock is reported even when
    // there is nothing to heal.
    pressKey(Key::H);
    EXPECT_TRUE(isShown("Not enough items! ! !"));
}

TEST_F(Display, ArmourIsPutOnOnlyWhenOneIsSelected) {
    startBattle();
    wallet().SetSelectedArmourNone();
    display().ButtonClicks("ArmourPressed");
    EXPECT_FALSE(battle().isArmourSelected);

    wallet().setArmourPurchased(1);
    wallet().SetSelectedArmour(1);
    // The wallet was changed directly, so the labels are brought up to date before the key is
    // pressed.
    display().UpdateAllLabels();
    pressKey(Key::J);
    EXPECT_TRUE(battle().isArmourSelected);
    EXPECT_TRUE(display().playerArmourSlider->isActive());
    // Putting the armour on uses up the purchase, which is why the button can no longer be
    // pressed.
    EXPECT_FALSE(wallet().isArmourPurchased(1));
    EXPECT_FALSE(canPress("Armour"));
}

TEST_F(Display, AirStrikesNeedAStageThatHasThemAndLeadToTheStoreWhenSpent) {
    startBattle();
    wallet().GiveAirStrike(-wallet().GetAirStrikeCount());
    // Taking the controller out of the hub makes this a stage without air strikes. The stock is
    // empty too, so the unchanged time scale shows that no store offer was made. The controller is
    // kept so that it can be put back.
    const auto strikes = std::exchange(hub().airStrikeController, {});
    display().ButtonClicks("AirStrike");
    step();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(canPress("AirStrike"));
    hub().airStrikeController = strikes;
    step();
    pressKey(Key::T);
    runFor(0.3f);
    // Both answers follow the same empty stock: Cancel resumes the battle, while Store opens the
    // store and keeps time at 0.
    press("Out of stock/Cancel");
    EXPECT_EQ(timeScale(), 1);
    pressKey(Key::T);
    runFor(0.3f);
    press("Out of stock/Store");
    EXPECT_TRUE(display().storeUI->isActive());
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(Display, RocketsComeFromTheAllowanceThenEitherStockAndOnlyWhenTheyFly) {
    startBattle();
    wallet().GiveMissile(1 - wallet().GetMissileCount());
    display().WeaponSwitcher(rigId::mountedGun);
    WeaponController& rig = *hub().refAllController->getCurrentController();
    // One rocket in each of three places: this allowance, the older saved count, which reads as 1
    // when unset, and the wallet. The counter shows their sum, so it goes 2, 1, 0 as the
    // allowance, then the older count, then the wallet is spent.
    rig.initialMissileCount = 1;
    const struct {
        const char* shown;
        int older, bought;
    } afterEach[] = {{"2", 1, 1}, {"1", 0, 1}, {"0", 0, 0}};
    for (const auto& expected : afterEach) {
        battle().RefillHealth();
        ASSERT_TRUE(runUntil([&] { return rig.launcher(0)->isReady(); }));
        step();
        pressKey(Key::MouseRight);
        // The extra press must cost nothing. It is left out after the last rocket, because a press
        // with no stock opens the "Out of stock" message that is checked at the end.
        if (expected.bought > 0) pressKey(Key::MouseRight); // The launcher is not ready again.
        EXPECT_EQ(display().limitedMissilesCountText->text(), expected.shown);
        EXPECT_EQ(prefs().getInt("missilesCount", 1), expected.older);
        EXPECT_EQ(wallet().GetMissileCount(), expected.bought);
    }
    pressKey(Key::MouseRight);
    EXPECT_TRUE(isShown("Out of stock"));
}

TEST_F(Display, TheBodyThrowsFiveGrenadesTwoSecondsApartAndStopsFiringWhenItsPanelGoes) {
    startBattle();
    display().WeaponSwitcher(rigId::body);
    // The wait of 2.1 seconds is just longer than the two seconds between throws, so one of the
    // two presses counts in each round. The sixth round finds none left and the count stays at 0
    // instead of going negative.
    for (const int left : {4, 3, 2, 1, 0, 0}) {
        runFor(2.1f);
        battle().RefillHealth();
        pressKey(Key::Q);
        pressKey(Key::Q);
        EXPECT_EQ(display().gernadesCount->text(), std::to_string(left));
    }
    pressKey(Key::Tab);
    EXPECT_EQ(display().gunId, 1);
    // No release is ever sent for this button, so firing can end only because the controls are
    // disabled.
    input().send(KeyEvent{Key::MouseLeft, true});
    input().send(MouseTravelEvent{{3, 0}});
    step(2);
    EXPECT_TRUE(display().isFire && hub().canTouch);
    display().DisabLeAllControls();
    step();
    EXPECT_FALSE(display().isFire || hub().canTouch);
}

TEST_F(Display, AConfirmedMessagePointHoldsTheBattleAndThenChangesTheRig) {
    startBattle();
    SceneObject& zone = createObject("Zone");
    // The zone stays inactive until its components are filled in, so they do not wake with an
    // empty message or rig. It lies on the player, so activating it is enough to set off the
    // trigger.
    zone.setActive(false);
    zone.setPosition(activeRig()->position());
    auto& point = zone.add<PopUpPoints>();
    point.msg = "Take the gun";
    point.isEventBased = true;
    point.id_ = rigId::mountedGun;
    SceneObject& reinforcement = createObject("Reinforcement");
    reinforcement.setActive(false);
    zone.add<ObjectEnabler>().objToShow = {reinforcement};
    zone.add<SphereCollider>(3.f).isTrigger = true;
    zone.setActive(true);
    ASSERT_TRUE(runUntil([] { return isShown("Take the gun"); }, 2));
    EXPECT_EQ(timeScale(), 0);
    // The linked object appears while the message still holds the battle, before it is confirmed;
    // the change of rig waits for OK.
    EXPECT_TRUE(reinforcement.isActive());
    press("Confirmation/OK");
    step();
    EXPECT_EQ(hub().refAllController->getCurrentControllerId(), rigId::mountedGun);
    EXPECT_TRUE(input().pointerCaptured());
    runFor(1.1f);
    EXPECT_FALSE(isShown("Take the gun"));
}

TEST_F(Display, TheShotBadgeAndTheBannerCountFromTheirLatestMessage) {
    startBattle();
    for (int i = 0; i < 2; ++i) {
        // The second pair of messages comes 0.8 seconds after the first. The checks then fall 0.8,
        // 3.0 and 3.4 seconds after that second pair. At the middle one the first banner is
        // already 3.8 seconds old, so it would have gone if its own timer still counted.
        display().showShotTypeText("Hit");
        display().ShowRunTimePopup("Notice");
        runFor(0.8f);
    }
    EXPECT_TRUE(isShown("Hit"));
    runFor(2.2f);
    EXPECT_FALSE(isShown("Hit"));
    EXPECT_TRUE(isShown("Notice"));
    runFor(0.4f);
    EXPECT_FALSE(isShown("Notice"));
}

TEST_F(Display, AGiftPaysWhatItSaysAndHoldsTheBattleUntilTaken) {
    startBattle();
    wallet().GiveGernades(1);
    // The text is compared with the change in the wallet, so the test does not depend on the size
    // of the gift.
    const int before = wallet().GetGernadesCount();
    display().GiveGift(5);
    runFor(0.3f);
    EXPECT_TRUE(isShown(
        format("Congratulation, you have been awarded with {} extra Gernades", wallet().GetGernadesCount() - before)));
    EXPECT_EQ(timeScale(), 0);
    press("Gift/OK");
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Display, ResupplyIsOfferedOnlyToAPlayerWhoHasRunOut) {
    startBattle();
    runFor(1);
    EXPECT_FALSE(canPress("BuyAmmo"));
    // Emptying the gun brings up the offer, and B accepts it. The reserve then reads 10 and the
    // offer goes away.
    findFirst<weaponselector>()->UpdateCurrentWeaponAmmo(0);
    step(2);
    pressKey(Key::B);
    EXPECT_THAT(findFirst<weaponselector>()->ammotext->text(), testing::EndsWith(" / 10"));
    EXPECT_FALSE(canPress("BuyAmmo"));
}

TEST_F(Display, AmmunitionIsSoldOnlyToWhoeverHasMoreThanItsPrice) {
    startBattle();
    runFor(1);
    const weaponselector& guns = *findFirst<weaponselector>();
    const int reserve = guns.currentReserve();
    display().AlertBullets(true);
    // The price is 100 and the player must hold more than that: with exactly 100 nothing is sold,
    // while 101 leaves 1 and adds 20 rounds.
    for (const auto& [cash, left, rounds] : {std::tuple{100, 100, 0}, {101, 1, 20}}) {
        setCash(cash);
        tap("Buy ammunition");
        EXPECT_EQ(wallet().GetTotalCashCount(), left);
        EXPECT_EQ(guns.currentReserve(), reserve + rounds);
    }
}

TEST_F(Display, TheDangerSoundRepeatsUntilOneCallEndsEveryAlert) {
    startBattle();
    const auto isAlertHeard = [] {
        return std::ranges::count(audio().sounding(), "interface/alert", &Audio::Sounding::name) > 0;
    };
    // Two alerts are raised, but a single hide must end both. Otherwise the sound would go on
    // repeating.
    display().ShowDangerAlert();
    display().ShowDangerAlert();
    runFor(3.6f);
    EXPECT_TRUE(isAlertHeard());
    display().HideDangerAlert();
    // The wait lets a sound that was already playing run out before silence is expected.
    runFor(3.5f);
    EXPECT_FALSE(isAlertHeard() || display().dangerAlert->isActive());
}

TEST_F(Display, NoBannerCoversAWarning) {
    startBattle();
    display().ShowRunTimePopup("Clear the main street");
    // Both banners stay for 3 seconds, so they are still up when the frames are measured after 1
    // second.
    hub().uiPopUpManager->ShowPopUp("MediumPopUp", {.description = "Location Cleared", .screenStayTime = 3});
    hub().uiPopUpManager->ShowPopUp("SmallPopUp", {.description = "Gun unlocked", .screenStayTime = 3});
    display().ShowDangerAlert();
    runFor(1);
    const Rect warning = display().dangerAlert->get<Widget>()->frame().bounds();
    for (const auto& banner :
         {display().runtimePopUp->topBar->frame().bounds(), findByName("MediumPopUp")->get<Widget>()->frame().bounds(),
          findByName("SmallPopUp")->get<Widget>()->frame().bounds()}) {
        // Only the vertical extents are compared, so banners beside the warning would fail as
        // well. Edges that just touch are allowed.
        EXPECT_TRUE(warning.y + warning.height <= banner.y || banner.y + banner.height <= warning.y)
            << "the warning spans " << warning.y << " to " << warning.y + warning.height << ", a banner " << banner.y
            << " to " << banner.y + banner.height;
    }
}

TEST_F(Display, TheOlderStoreHandsTheBattleBackWithItsMissilesCounted) {
    startBattle();
    prefs().setInt("total_coins", 200);
    SceneObject& object = createObject("Older store");
    object.setActive(false);
    store& shop = addOlderStore(object);
    // The flag is set while the object is inactive, so it is in place when the store wakes.
    shop.is_game_play = true;
    object.setActive(true);
    step();
    EXPECT_EQ(timeScale(), 1);
    object.send("showStore");
    step();
    EXPECT_EQ(timeScale(), 0);

    shop.buy_misisle_pack(1, 200);
    // The button's rectangle is in the store's own native size, so it becomes a share of the
    // screen first. The two vertical axes run opposite ways: a share of 0.1 from one edge is
    // clicked at 0.9.
    const Vec2 share = shop.back_btnR.centre() / Vec2(shop.native_width, shop.native_height);
    display().DisabLeAllControls(); // Frees the pointer.
    step();
    clickAt(Vec2(share.x, 1 - share.y) * Vec2(screen().size));
    step();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(display().limitedMissilesCountText->text(), "2");
}

} // namespace
} // namespace redoubt
