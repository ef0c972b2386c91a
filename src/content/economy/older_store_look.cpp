/*
 * Gives the store that draws itself its styles, pictures and rectangles; no widgets are made. The
 * coordinates are fixed for a screen 1280 units wide, each rectangle being left, top, width and
 * height. addOlderStore adds the component and passes it through dressFrame, for the bars,
 * messages and lettering, and dressGoods, for the offers.
 */
#include "content/economy/economy_screens.h"
#include "content/theme/theme.h"
#include "economy/store/older_store.h"
#include "foundation/console/developer_aids.h"
#include "platform/core/format.h"

namespace redoubt {

namespace {

constexpr float offerSize = 250, offerTop = 330;

GuiStyle showing(std::string_view icon) {
    return {.background = theme::iconPicture(icon)};
}

GuiStyle lettering(float size, Align align, Color color = theme::white) {
    return {.text = {size, color, align, Typeface::condensed}};
}

/// Side by side in the middle of the screen.
std::vector<Rect> shelf(int count, float pitch) {
    // Centres the row by halving the width left over. Four boxes 290 apart start at (1280 - 250 -
    // 870) / 2 = 80, then 370, 660 and 950; the last ends at 1200, again 80 from the edge.
    std::vector<Rect> boxes;
    for (float left = (1280 - offerSize - pitch * static_cast<float>(count - 1)) / 2; std::ssize(boxes) < count;
         left += pitch) {
        boxes.push_back({left, offerTop, offerSize, offerSize});
    }
    return boxes;
}

void dressFrame(OlderStoreLook& look) {
    // The list is sized by titleStyle, so that must remain the highest index used below; a style
    // numbered above it would be written past the end.
    look.skin.resize(OlderStoreLook::titleStyle + 1);
    look.skin[OlderStoreLook::titleStyle] = lettering(40, Align::centre);
    look.skin[OlderStoreLook::coinsStyle] = lettering(28, Align::right, theme::amber);
    look.skin[OlderStoreLook::countStyle] = lettering(40, Align::left);
    look.skin[OlderStoreLook::priceStyle] = lettering(40, Align::bottomLeft, theme::amber);
    look.skin[OlderStoreLook::upgradePriceStyle] = lettering(40, Align::bottom, theme::amber);
    look.skin[OlderStoreLook::upgradeStyle] = lettering(32, Align::bottomRight);
    look.skin[OlderStoreLook::congratsStyle] = lettering(28, Align::left);

    look.bg = Utils1::CreateTexture1x1(theme::ink);
    look.store_bar = Utils1::CreateTexture1x1(theme::steel);
    look.store_barR = {0, 0, 1280, 70};
    look.bg2 = Picture("economy/older/panel");
    look.bg2R = {10, 90, 1260, 690};
    look.coinsBg = look.congrats_bar = Picture("economy/older/bar");
    look.coinsBgR = {1040, 13, 220, 44};
    look.total_coins_labelR = {1056, 13, 186, 44};
    look.back_btn = showing("back");
    look.back_btnR = {20, 11, 48, 48};

    look.no_money_bg = Picture("economy/older/short");
    look.no_money_bgR = {360, 240, 560, 360};
    look.hover_watchBtn = Picture("economy/older/no_video");
    look.yes_btn = showing("video");
    // This button and the one for no lie evenly about the screen's middle at 640: one starts 120
    // units to its left, the other ends 120 to its right.
    look.yes_btnR = {520, 490, 80, 80};
    look.no_btn = look.congrats_bar_popUp_close = showing("close");
    look.no_btnR = {680, 490, 80, 80};
    look.congrats_barR = {670, 390, 400, 80};
    // At the right end of the message bar, which ends at 1070 and 470, with 20 units left free
    // beside, above and below.
    look.congrats_bar_popUp_closeR = {1010, 410, 40, 40};
}

void dressGoods(OlderStoreLook& look) {
    const std::vector<Rect> four = shelf(4, 290);
    look.medi_pack_btn = showing("economy/medkit");
    look.medi_pack_btnR = four[0];
    look.missile_btn = look.rocket_launcher_btn = showing("economy/missile");
    // Two goods share this rectangle, and two more share the next but one line's, so the goods of
    // such a pair cannot be shown together without overlapping.
    look.missile_btnR = look.mini_gun_btnR = four[1];
    look.armour_btn = showing("economy/armour_2");
    look.armour_btnR = look.rocket_launcher_btnR = four[2];
    look.air_strike_btn = showing("economy/air_strike");
    look.air_strike_btnR = four[3];
    look.mini_gun_btn = showing("gun");

    // These are copies, as are the count pictures below, so the buttons above must be dressed
    // first and later changes to them do not carry over.
    look.medi_pack_screen_btn.assign(3, look.medi_pack_btn);
    look.missile_screen_btn.assign(3, look.missile_btn);
    look.air_strike_screen_btn.assign(3, look.air_strike_btn);
    look.medi_pack_screen_btnR = look.missile_screen_btnR = look.air_strike_screen_btnR = shelf(3, 340);
    look.medic_count_tex = look.medi_pack_btn.background;
    look.missile_count_tex = look.missile_btn.background;
    look.air_strike_count_tex = look.air_strike_btn.background;
    look.item_count_texR = {50, 120, 72, 72};
    look.medi_pack_labelR = look.missile_labelR = look.air_strike_labelR = {136, 120, 200, 72};

    // The plain picture comes first, which shifts the rest by one: economy/armour_0 is at index 1
    // and economy/armour_3 at index 4.
    look.armour_screen_btn = {showing("armour")};
    for (int armour = 0; armour < 4; ++armour)
        look.armour_screen_btn.push_back(showing(format("economy/armour_{}", armour)));
    // Set closer than the other goods: five boxes 290 apart would need 1410 units, but 248 apart
    // they need 1242 and overlap by 2.
    look.armoue_screen_btnR = shelf(store::max_type_of_shields, 248);
    look.equipe_tex = Picture("economy/older/equip");
    look.equiped_tex = Picture("economy/older/equipped");
}

} // namespace

store& addOlderStore(SceneObject& object) {
    auto& olderStore = object.add<store>();
    dressFrame(olderStore);
    dressGoods(olderStore);
    return olderStore;
}

} // namespace redoubt
