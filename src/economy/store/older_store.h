#pragma once

#include <array>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/immediate.h"

namespace redoubt {

/// How the older store looks: pictures, styles and rectangles on its virtual screen, counted from the top left.
struct OlderStoreLook {
    /// The styles of `skin` that are drawn with.
    enum Style {
        coinsStyle = 8,
        countStyle = 10,
        priceStyle = 11,
        upgradePriceStyle = 14,
        upgradeStyle = 15,
        congratsStyle = 17,
        titleStyle = 19
    };

    float native_width = 1280, native_height = 800;
    std::vector<GuiStyle> skin;

    Picture bg, bg2, store_bar, coinsBg;
    Rect bg2R, store_barR, coinsBgR, total_coins_labelR;
    GuiStyle back_btn;
    Rect back_btnR;

    GuiStyle medi_pack_btn, missile_btn, armour_btn, air_strike_btn, mini_gun_btn, rocket_launcher_btn;
    Rect medi_pack_btnR, missile_btnR, armour_btnR, air_strike_btnR, mini_gun_btnR, rocket_launcher_btnR;

    // A style and a rectangle for each offer.
    std::vector<GuiStyle> medi_pack_screen_btn, missile_screen_btn, armour_screen_btn, air_strike_screen_btn;
    std::vector<Rect> medi_pack_screen_btnR, missile_screen_btnR, armoue_screen_btnR, air_strike_screen_btnR;
    Picture medic_count_tex, missile_count_tex, air_strike_count_tex;
    Rect item_count_texR, medi_pack_labelR, missile_labelR, air_strike_labelR;
    Picture equipe_tex, equiped_tex;

    Picture no_money_bg, hover_watchBtn;
    GuiStyle yes_btn, no_btn;
    Rect no_money_bgR, yes_btnR, no_btnR;

    Picture congrats_bar;
    GuiStyle congrats_bar_popUp_close;
    Rect congrats_barR, congrats_bar_popUp_closeR;
};

/// A store that draws itself, with coins and stocks of its own apart from the wallet's. Time stands still while
/// it is open.
class store final : public Component, public OlderStoreLook {
public:
    static constexpr int max_type_of_shields = 5;
    enum WeaponUpgrade { miniGun, rocketLauncher };

    bool is_game_play = false; ///< In the battle; elsewhere the store opens by itself.
    bool isVideoAdAvailable = false;
    Ref<SceneObject> joystic, storepanel;

    std::vector<int> medi_prices{400, 700, 1000}, medi_pack_deal{1, 3, 5};
    std::vector<int> missile_prices{200, 500, 700}, missile_pack_deal{1, 3, 5};
    std::vector<int> air_strike_prices{400, 800, 1200}, air_strike_pack_deal{1, 3, 5};
    std::vector<int> armour_prices{700, 800, 900, 1000, 1100};

    bool is_store_selected = false;
    bool is_weapon_screen = false;
    bool is_medi_pack_screen = false, is_armour_pack_screen = false;
    bool is_missile_pack_screen = false, is_air_strike_pack_screen = false;
    bool show_not_enough_propmt = false;
    bool isWatched = false; ///< The congratulation bar is open.

    int total_coins = 0;
    int total_medi_pack = 0, total_missile_pack = 0, total_air_strike_pack = 0;
    std::array<int, max_type_of_shields> shield_count_array{};
    int armour_type_euiped = 0;
    int mini_gun_upgrade_price = 0, rocket_launcher_upgrade_price = 0;

    void showStore();
    /// Reads the coins and the stocks from the save.
    void get_count_of_items();
    void coins_increased() { get_count_of_items(); }
    /// Changes only what is shown, and never raises the missiles.
    void set_count_ingame(int medicalPacks, int missiles, int airStrikes);
    void make_game_play_false() { is_game_play = false; }
    void watchVideo_from_Store();

    void buy_medic_pack(int count, int price);
    void buy_misisle_pack(int count, int price);
    void buy_air_strike_pack(int count, int price);
    void buy_armour_pack(int shield, int price);
    void buy_weapon_upgrade(int id);

private:
    struct PackPage;

    void onAlive() override;
    void onActivate() override { get_count_of_items(); }
    void onFirstFrame() override;
    void onGui() override;
    void onMessage(const Message& message) override;
    void onDeactivate() override { get_count_of_items(); }

    /// Adds to a saved count at a price, or opens the prompt. Tells whether it was bought.
    bool buy(std::string_view key, int count, int price);
    void wear(int shield);
    void priceUpgrades();
    void leave();

    void drawMainPage();
    void drawWeaponUpgrade(WeaponUpgrade id, const Rect& box, const GuiStyle& style, int price,
                           std::string_view figure);
    void drawCongratulation();
    void drawPrompt();
    void drawPackPage(const PackPage& page);
    void drawShieldPage();
    void drawPrice(const Rect& offer, int price);

    bool called = false; ///< Time has been stopped for this opening.
};

} // namespace redoubt
