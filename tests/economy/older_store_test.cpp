/*
 * Runs the older store, which draws its own buttons and keeps its own coins in the preferences.
 * Tests set the balance, open the store in an empty scene, click the rectangles it publishes, and
 * read the results back from the saved keys.
 */
#include "economy/store/older_store.h"

#include "content/economy/economy_screens.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

class OlderStore : public RuntimeTest {
protected:
    void openWith(int coins) {
        // The balance is saved before the scene opens, so the store finds it there.
        prefs().setInt("total_coins", coins);
        openScene([this](Scene& scene) { shop = addOlderStore(scene.create("Store")); });
    }

    void click(const Rect& box) {
        // The rectangles are in the store's native size with y running down, while clicks count y
        // from the bottom. A box centred a quarter of the way down is therefore clicked at three
        // quarters of the screen height.
        const Vec2 share = box.centre() / Vec2(shop->native_width, shop->native_height);
        clickAt(Vec2(share.x, 1 - share.y) * Vec2(screen().size));
        step();
    }

    // The default of -99 keeps a key that was never saved from passing for a real 0.
    static int saved(const char* key) { return prefs().getInt(key, -99); }

    Ref<store> shop;
};

TEST_F(OlderStore, SellsPacksFromItsOwnCoinsAndPromptsWhenTheyAreShort) {
    openWith(650);
    EXPECT_EQ(timeScale(), 0);
    click(shop->medi_pack_btnR);
    EXPECT_EQ(saved("total_coins"), 650);
    click(shop->medi_pack_screen_btnR[1]);
    EXPECT_TRUE(shop->show_not_enough_propmt && !shop->is_medi_pack_screen);
    click(shop->no_btnR);

    click(shop->medi_pack_btnR);
    click(shop->medi_pack_screen_btnR[0]);
    // The packs cost 400 of the 650 coins and leave 250. The missiles bought next cost 200 and
    // leave 50.
    EXPECT_TRUE(isShown("X 2") && isShown("250"));
    click(shop->back_btnR);
    click(shop->missile_btnR);
    click(shop->missile_screen_btnR[0]);
    EXPECT_THAT((std::array{saved("total_coins"), saved("medic_pack_count"), saved("missilesCount"),
                            saved("air_strike_count")}),
                testing::ElementsAre(50, 2, 2, 1));
    // The newer wallet's key must stay untouched by this store.
    EXPECT_FALSE(prefs().has("TotalCoins"));

    scenes().add("MainMenu", [](Scene&) {});
    click(shop->back_btnR);
    click(shop->back_btnR);
    EXPECT_TRUE(scenes().isOpen("MainMenu"));
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(OlderStore, OnlyTheFirstShieldBoughtIsPutOnByItself) {
    openWith(2100);
    click(shop->armour_btnR);
    click(shop->armoue_screen_btnR[3]);
    click(shop->armoue_screen_btnR[4]);
    // Buying a second shield leaves the first one on. The next click on the owned shield puts it
    // on and costs nothing more.
    EXPECT_EQ(saved("armour_selected"), 3);
    click(shop->armoue_screen_btnR[4]);
    EXPECT_THAT((std::array{saved("armour_selected"), saved("shield_4"), saved("total_coins")}),
                testing::ElementsAre(4, 1, 0));
}

TEST_F(OlderStore, EachWeaponUpgradeRaisesThePriceOfTheNext) {
    openWith(3500);
    shop->is_weapon_screen = true;
    click(shop->mini_gun_btnR);
    click(shop->mini_gun_btnR);
    // The two purchases took 2300 of the 3500 coins, and the price shown for the next upgrade is
    // already 4000. The 1200 left are too few for the rocket launcher.
    EXPECT_TRUE(isShown("4000") && isShown("1200"));
    click(shop->rocket_launcher_btnR);
    EXPECT_TRUE(shop->show_not_enough_propmt);
    EXPECT_THAT((std::array{saved("mini_gun_unlocked"), saved("rocket_launcher_unlocked")}),
                testing::ElementsAre(2, 0));
}

} // namespace
} // namespace redoubt
