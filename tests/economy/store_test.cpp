/*
 * Drives the store and weapon shop through their buttons and compares the result with the wallet
 * and the stored preferences. Prices and pack sizes are read from the wallet rather than written
 * here, so retuning them leaves the tests valid. Where a button may be disabled or absent, the
 * controller's method is called directly. Balances start at zero, so each test grants just the
 * money it needs.
 */
#include "content/economy/economy_screens.h"
#include "content/services.h"
#include "content/theme/theme.h"
#include "economy/economy_test.h"
#include "economy/store/not_enough_panel.h"
#include "economy/store/store_screen.h"
#include "economy/store/weapon_shop.h"
#include "economy/wallet/weapon_manager_store.h"

namespace redoubt {
namespace {

class Store : public EconomyTest {
protected:
    // The panel may take a moment to accept a press, hence the wait of up to 2. ASSERT_TRUE leaves
    // only this helper, so after a timeout the calling test still runs on.
    void closeNotEnoughPanel() {
        ASSERT_TRUE(runUntil([] { return canPress("NotEnoughCashUI/Close"); }, 2));
        press("NotEnoughCashUI/Close");
        EXPECT_FALSE(findFirst<NotEnoughCreditUI>());
    }
};

TEST_F(Store, PacksAreSoldOnlyToWhoeverCanPay) {
    // The array index in each row must match its button: "Buy" sells pack 0, "Offer 1" pack 1 and
    // "Offer 2" pack 2.
    const struct {
        const char* tab;
        const char* buy;
        const char* currency;
        int price;
        const char* stock;
        int count;
    } offers[] = {
        {"Medical packs", "Buy", "TotalCash", wallet().mediPackCoinPrice[0], "MedicPackCount",
         wallet().mediPackItemCount[0]},
        {"Missiles", "Offer 1", "TotalCoins", wallet().missilePackCoinPrice[1], "MissilesCount",
         wallet().missilePackItemCount[1]},
        {"Air strikes", "Offer 2", "TotalCoins", wallet().airStrikePackCoinPrice[2], "AirStrikeCount",
         wallet().airStrikePackItemCount[2]},
    };
    open(MenuScreen::store);
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.tab);
        // One short of the price must change nothing; exactly the price must leave 0. For a price
        // of 300, the balance is 299, then 300, then 0.
        prefs().setInt(offer.currency, offer.price - 1);
        press(offer.tab);
        press(offer.buy);
        closeNotEnoughPanel();
        EXPECT_EQ(prefs().getInt(offer.currency), offer.price - 1);
        EXPECT_EQ(prefs().getInt(offer.stock), 0);

        prefs().setInt(offer.currency, offer.price);
        press(offer.buy);
        EXPECT_EQ(prefs().getInt(offer.currency), 0);
        EXPECT_EQ(prefs().getInt(offer.stock), offer.count);
    }
    EXPECT_EQ(findFirst<StoreUIController>()->missilePackTotalCount->text(), std::to_string(offers[1].count));
}

TEST_F(Store, ArmourIsPaidForOnceAndWornForFree) {
    // Armour 0 has to be owned beforehand, or putting it back on later would not be free.
    wallet().setArmourPurchased(0);
    wallet().addCash(5000);
    open(MenuScreen::store);
    press("Armour");
    EXPECT_TRUE(isShown("Equip"));
    press("Offer 3");
    // Two presses must cost one price: the balance checked below is 5000 less armour 3's price
    // once.
    press("Buy");
    press("Buy");
    EXPECT_TRUE(isShown("Equipped"));
    EXPECT_EQ(wallet().GetSelectedArmour(), 3);
    press("Offer 0");
    press("Buy");
    EXPECT_EQ(wallet().GetSelectedArmour(), 0);
    EXPECT_TRUE(wallet().isArmourPurchased(3));
    EXPECT_EQ(cash(), 5000 - wallet().armourPackCoinPrice[3]);

    StoreUIController& store = *findFirst<StoreUIController>();
    // Left lands on 2 and right from there wraps to 0; armour 3 was picked above by its own
    // button, not by these arrows.
    store.ArmourPackLeftClicked();
    EXPECT_EQ(store.armourPackIndex, 2);
    store.ArmourRightClicked();
    EXPECT_EQ(store.armourPackIndex, 0);
}

TEST_F(Store, OnlyTheWayToABattleHasAContinueButton) {
    // The flag hides the button on the first visit. The test doesn't set it again, and the second
    // visit has the button.
    hub().shopOpened = true;
    open(MenuScreen::store);
    EXPECT_FALSE(canPress("To battle"));
    pressKey(Key::Escape);
    EXPECT_EQ(shownScreen(), MenuScreen::stageSelection);
    open(MenuScreen::store);
    press("To battle");
    EXPECT_EQ(shownScreen(), MenuScreen::loading);
}

TEST_F(Store, OverAFrozenBattleItPaysForAVideoAndCanBeLeft) {
    Ref<SceneObject> store;
    openScene([&](Scene& scene) {
        addServices(scene);
        store = addBattleStore(theme::canvas(scene, "Display"));
    });
    // With the time scale at 0, the panel, the video offer and the purchase must all work without
    // scaled time moving on.
    setTimeScale(0);
    store->setActive(true);
    store->send("OpenInApp", true);
    closeNotEnoughPanel();

    press("Buy");
    runFor(1.5f);
    press("Watch video");
    EXPECT_EQ(host.calls.back(), "ShowVideoAD 1");
    host.finishVideo();
    press("Buy");
    // The finished video brings 500, from which the retried purchase takes the price of pack 0.
    EXPECT_EQ(cash(), 500 - wallet().mediPackCoinPrice[0]);
    EXPECT_TRUE(isShown(std::to_string(cash())));

    press("Store/Back");
    EXPECT_FALSE(store->isActive());
    // Leaving the store has to set the battle's clock going again.
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Store, AGunIsChargedForOnceAndNeverOnCredit) {
    const int price = hub().weaponManager->GetGunModelWithId(1).weaponCost;
    // With a price of 800 the balance is 799, then 1600 after the second grant; 800 left at the
    // end proves a single charge.
    wallet().addCash(price - 1);
    open(MenuScreen::weaponShop);
    EXPECT_FALSE(canPress("Buy"));
    press("Next");
    EXPECT_FALSE(canPress("Damage/Upgrade"));
    press("Buy");
    closeNotEnoughPanel();
    EXPECT_FALSE(hub().weaponManager->GetIsGunUnlocked(1));

    wallet().addCash(price + 1);
    press("Buy");
    // Called directly, so that a second purchase is tried whatever state the button is in.
    findFirst<WeaponsUIController>()->GunBuyClicked();
    EXPECT_TRUE(hub().weaponManager->GetIsGunUnlocked(1));
    EXPECT_EQ(cash(), price);
    EXPECT_TRUE(canPress("Damage/Upgrade"));

    // From gun 1 the first press reaches gun 0 and the second wraps round to the last gun.
    press("Previous");
    press("Previous");
    EXPECT_TRUE(isShown(hub().weaponManager->gunModels.back().name));
}

TEST_F(Store, EachLevelOfATrackGrowsItsBarUntilThereIsNothingLeftToCharge) {
    wallet().addCash(100'000);
    open(MenuScreen::weaponShop);
    int spent = 0;
    for (const auto& [name, track] : {std::pair{"Damage", GunModel::damageTrack}, {"Zoom", GunModel::zoomTrack}}) {
        UpgradeItemUI& row = *findFirst<WeaponsUIController>()->upgradeItemsArray[track];
        for (int level = 1; level <= row.item->lastLevel(); ++level) {
            const float promised = row.afterUpgradeVal->fill();
            EXPECT_GT(promised, row.currentVal->fill()) << name;
            press(format("{}/Upgrade", name));
            EXPECT_EQ(row.currentVal->fill(), promised) << name;
            // cost[level] is the price of reaching that level, so cost[0] is never added. A
            // lastLevel() of 2 means two presses and cost[1] + cost[2].
            spent += row.item->cost[level];
        }
        EXPECT_FALSE(canPress(format("{}/Upgrade", name)));
        // A call past the last level must charge nothing, which the balance after the loop
        // confirms.
        row.upgradeBtnPressed();
    }
    EXPECT_EQ(cash(), 100'000 - spent);
    EXPECT_EQ(prefs().getInt("Day1Task2isCompleted"), 1);
}

TEST_F(Store, TheOlderPanelsLeaveTheStoreAndCloseOnEscape) {
    open(MenuScreen::store);
    auto& panel = spawn<NotEnoughCoinsUI>();
    // The spawned panel gets its links by hand. Once it is deactivated, the reward window must be
    // hidden and the store must show the 4 missiles just granted.
    panel.storeScreen = findFirst<StoreUIController>();
    panel.rewardWindow = createObject("Reward");
    wallet().GiveMissile(4);
    panel.object().setActive(false);
    EXPECT_FALSE(panel.rewardWindow->isActive());
    EXPECT_EQ(panel.storeScreen->missilePackTotalCount->text(), "4");
    panel.okPressed();
    EXPECT_EQ(shownScreen(), MenuScreen::mainMenu);

    const auto& advertOffer = spawn<WatchAdScript>();
    pressKey(Key::Escape);
    EXPECT_FALSE(advertOffer.isActive());
}

TEST_F(Store, TheMedicalArrowsWrapRoundAndTheShownOfferIsTheOneSold) {
    // The money covers exactly the last pack, the one that stepping left from index 0 wraps to.
    wallet().addCash(wallet().mediPackCoinPrice.back());
    open(MenuScreen::store);
    StoreUIController& store = *findFirst<StoreUIController>();
    store.MediPackLeftClicked();
    press("Buy");
    EXPECT_EQ(wallet().GetMediPackCount(), wallet().mediPackItemCount.back());
    store.MediPackRightClicked();
    EXPECT_EQ(store.mediPackIndex, 0);
}

} // namespace
} // namespace redoubt
