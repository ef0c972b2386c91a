/*
 * Draws the older store afresh on each GUI pass and acts on a button at the place where it is
 * drawn. `onGui` paints the background and then one page, chosen from the store's flags: the
 * congratulation comes first, then the prompt, the pack pages, the shields and finally the main
 * page. Buttons set those flags or call the buying methods, so a change of page shows on the next
 * pass. The three pack pages share one drawing method, fed by a `PackPage` of references into the
 * store.
 */
#include <algorithm>

#include "economy/store/older_store.h"
#include "platform/core/format.h"

namespace redoubt {

namespace {

constexpr Rect titleBox{530, 10, 200, 50};
constexpr Rect congratulationBox{700, 405.5f, 300, 50};

Rect moved(Rect box, float right, float down) {
    return {box.x + right, box.y + down, box.width, box.height};
}

} // namespace

/// What tells the medical, missile and air-strike pages apart.
struct store::PackPage {
    // This refers to the store's own flag, so clearing it through the page closes that page.
    bool& isOpen;
    const std::vector<GuiStyle>& styles;
    const std::vector<Rect>& boxes;
    const std::vector<int>& deals;
    const std::vector<int>& prices;
    void (store::*buy)(int count, int price);
    const Picture& counterIcon;
    const Rect& counterBox;
    // A reference, so the counter, which is drawn after the offers, already shows a purchase made
    // in the same pass.
    const int& owned;
};

void store::onGui() {
    if (!is_store_selected) {
        // Clearing this while the store is closed lets the next opening stop the time again.
        called = false;
        return;
    }
    // Rectangles are in units of the virtual screen, 1280 by 800 by default, whatever the real
    // size.
    const ImmediateUi::Scope scope({.virtualScreen = Vec2(native_width, native_height)});
    // `exchange` returns the old value, so time is stopped on the first pass of an opening and not
    // touched on the later ones.
    if (!std::exchange(called, true)) setTimeScale(0);

    gui().picture({0, 0, native_width, native_height}, bg);
    gui().picture(bg2R, bg2);
    gui().picture(store_barR, store_bar);
    gui().picture(coinsBgR, coinsBg);
    gui().label(total_coins_labelR, std::to_string(total_coins), skin.at(coinsStyle));
    // This is the highest style number in use, so `skin` needs at least 20 entries; `at` throws
    // when there are fewer.
    gui().label(titleBox, "STORE", skin.at(titleStyle));

    const PackPage pages[] = {
        {is_medi_pack_screen, medi_pack_screen_btn, medi_pack_screen_btnR, medi_pack_deal, medi_prices,
         &store::buy_medic_pack, medic_count_tex, medi_pack_labelR, total_medi_pack},
        {is_missile_pack_screen, missile_screen_btn, missile_screen_btnR, missile_pack_deal, missile_prices,
         &store::buy_misisle_pack, missile_count_tex, missile_labelR, total_missile_pack},
        {is_air_strike_pack_screen, air_strike_screen_btn, air_strike_screen_btnR, air_strike_pack_deal,
         air_strike_prices, &store::buy_air_strike_pack, air_strike_count_tex, air_strike_labelR,
         total_air_strike_pack},
    };
    // One page a frame, so that the click which opens a page cannot also buy from it.
    const auto open = std::ranges::find_if(pages, [](const PackPage& page) { return page.isOpen; });
    if (isWatched) {
        drawCongratulation();
    } else if (show_not_enough_propmt) {
        drawPrompt();
    } else if (open != std::end(pages)) {
        drawPackPage(*open);
    } else if (is_armour_pack_screen) {
        drawShieldPage();
    } else {
        drawMainPage();
    }
}

void store::drawMainPage() {
    if (gui().button(back_btnR, "", back_btn)) leave();
    // With this flag set, the two upgrades take the place of the four page buttons.
    if (is_weapon_screen) {
        drawWeaponUpgrade(miniGun, mini_gun_btnR, mini_gun_btn, mini_gun_upgrade_price, "12");
        drawWeaponUpgrade(rocketLauncher, rocket_launcher_btnR, rocket_launcher_btn, rocket_launcher_upgrade_price,
                          "15");
        return;
    }
    // Plain assignment loses nothing here: this page is drawn only while the four flags are false,
    // and each becomes true just for the pass in which its button is pressed.
    is_medi_pack_screen = gui().button(medi_pack_btnR, "", medi_pack_btn);
    is_missile_pack_screen = gui().button(missile_btnR, "", missile_btn);
    is_armour_pack_screen = gui().button(armour_btnR, "", armour_btn);
    is_air_strike_pack_screen = gui().button(air_strike_btnR, "", air_strike_btn);
}

void store::drawWeaponUpgrade(WeaponUpgrade id, const Rect& box, const GuiStyle& style, int price,
                              std::string_view figure) {
    // `price` was passed by value, so the pass that buys an upgrade still shows the old price and
    // the next one shows the new.
    if (gui().button(box, "", style)) buy_weapon_upgrade(id);
    // Vertical positions grow downwards, so a negative offset puts the price above the button.
    gui().label(moved(box, 0, -300), std::to_string(price), skin.at(upgradePriceStyle));
    gui().label(box, figure, skin.at(upgradeStyle));
}

void store::drawCongratulation() {
    gui().picture(congrats_barR, congrats_bar);
    gui().label(congratulationBox, "Awarded with 50 coins.", skin.at(congratsStyle));
    if (gui().button(congrats_bar_popUp_closeR, "", congrats_bar_popUp_close)) isWatched = false;
}

void store::drawPrompt() {
    gui().picture(no_money_bgR, no_money_bg);
    // Without a video the place of the button is taken by a mere picture, and the prompt can only
    // be declined.
    if (!isVideoAdAvailable) {
        gui().picture(yes_btnR, hover_watchBtn);
    } else if (gui().button(yes_btnR, "", yes_btn)) {
        show_not_enough_propmt = false;
        watchVideo_from_Store();
    }
    if (gui().button(no_btnR, "", no_btn)) show_not_enough_propmt = false;
}

void store::drawPackPage(const PackPage& page) {
    // The four lists are filled separately, and the shortest decides: 3 prices with 2 rectangles
    // draw 2 offers.
    const std::size_t offers = std::min({page.boxes.size(), page.styles.size(), page.deals.size(), page.prices.size()});
    for (std::size_t offer = 0; offer < offers; ++offer) {
        // A refused purchase clears the page's flag, but the loop still draws the remaining offers
        // in this pass.
        if (gui().button(page.boxes[offer], "", page.styles[offer]))
            (this->*page.buy)(page.deals[offer], page.prices[offer]);
        drawPrice(page.boxes[offer], page.prices[offer]);
    }
    if (gui().button(back_btnR, "", back_btn)) page.isOpen = false;
    gui().picture(item_count_texR, page.counterIcon);
    gui().label(page.counterBox, format("X {}", page.owned), skin.at(countStyle));
}

void store::drawShieldPage() {
    // The array of counts limits the page to five shields, however long the other lists are.
    const auto offers = std::min(
        {armoue_screen_btnR.size(), armour_screen_btn.size(), armour_prices.size(), shield_count_array.size()});
    for (int shield = 0; shield < static_cast<int>(offers); ++shield) {
        const Rect& box = armoue_screen_btnR[shield];
        const bool isPressed = gui().button(box, "", armour_screen_btn[shield]);
        // A shield is sold once. From then on the same button puts it on, and a picture of its
        // state replaces the price.
        if (shield_count_array[shield] < 1) {
            if (isPressed) buy_armour_pack(shield, armour_prices[shield]);
            drawPrice(box, armour_prices[shield]);
        } else {
            if (isPressed) wear(shield);
            gui().picture({box.x, box.y + 265, 250, 70}, shield == armour_type_euiped ? equiped_tex : equipe_tex);
        }
    }
    if (gui().button(back_btnR, "", back_btn)) is_armour_pack_screen = false;
}

void store::drawPrice(const Rect& offer, int price) {
    gui().label(moved(offer, 30, -260), std::to_string(price), skin.at(priceStyle));
}

} // namespace redoubt
