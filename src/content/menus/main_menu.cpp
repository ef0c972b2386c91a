/*
 * Builds the main menu's panel: a column of buttons at the left and a row of reward tiles at the
 * bottom right. Nearly all clicks go to one MainMenuUIController, many through its ButtonClick
 * with a word that says which button it was. The panel is inactive from the start, and the
 * controller gets its sound and the battle loader before the buttons are connected to it.
 */
#include "interface/menus/main_menu.h"

#include "content/menus/menu_screens.h"
#include "content/theme/theme.h"
#include "foundation/constants.h"
#include "foundation/sound_controller.h"
#include "interface/menus/screen_switcher.h"
#include "interface/startup/battle_loading.h"

namespace redoubt {
namespace {

constexpr float columnLeft = 64;
constexpr float columnWidth = 380;

void addColumn(SceneObject& panel, MainMenuUIController& menu) {
    theme::image(panel, "ui/fade_right", alongLeft(760), theme::faded(theme::ink, 0.92f));
    // Lowered by half the top bar, to stand centred in the space beneath it.
    SceneObject& column =
        addWidget(panel, "Column", at(anchor::left, {columnLeft, -topBarHeight / 2}, {columnWidth, 560}));
    theme::icon(column, "menus/logo", alongTop(100));

    // Sends the word "Play" to ButtonClick. The method called Play belongs to the "Missions"
    // button below, so the two are easily confused.
    theme::withKey(theme::primaryButton(column, "Play", alongTop(84, 128), "play"), Key::Enter)
        .clicked.connect(menu, &MainMenuUIController::ButtonClick, "Play");
    float top = 228;
    // Each call takes the current top and moves it on by 66, so the four entries start at 228,
    // 294, 360 and 426, in the order of the calls.
    const auto entry = [&](const char* text, const char* icon) -> Signal<>& {
        return theme::secondaryButton(column, text, alongTop(theme::buttonHeight, std::exchange(top, top + 66)), icon)
            .clicked;
    };
    // The signal is kept in a reference because it needs two handlers, the second of which plays
    // the click.
    Signal<>& missions = entry("Missions", "flag");
    missions.connect(menu, &MainMenuUIController::Play);
    missions.connect(playButtonClick);
    entry("Weapons", "gun").connect(menu, &MainMenuUIController::ButtonClick, "Weapon");
    entry("Store", "store").connect(menu, &MainMenuUIController::ButtonClick, "StoreInApp");
    entry("Settings", "settings").connect(menu, &MainMenuUIController::ButtonClick, "Settings");

    theme::icon(column, "language", at(anchor::bottomLeft, {16, 9}, {28, 28}), theme::muted);
    // Sixty narrower than the column, which leaves room for the icon that ends at 16 + 28 = 44.
    addLanguageList(column, at(anchor::bottomRight, {}, {columnWidth - 60, 46}), menu);
}

/// The rewards and links along the bottom right, from the corner inwards.
void addTiles(SceneObject& panel, MainMenuUIController& menu) {
    const Vec2 size{144, 124}; // Wide enough for "Bonus del giorno" at nearly full size.
    float right = -theme::margin;
    const auto tile = [&](const char* text, const char* picture) -> Button& {
        // Each tile moves the next one 156 to the left, its width of 144 and a gap of 12. The
        // first call therefore gets the corner.
        const Placement place =
            at(anchor::bottomRight, {std::exchange(right, right - size.x - 12), theme::margin}, size);
        SceneObject& card = theme::card(panel, text, place, theme::faded(theme::slate, 0.94f));
        theme::icon(card, picture, at(anchor::top, {0, -12}, {84, 70}));
        theme::heading(card, text, alongBottom(28, 8, 6), 18);
        return card.add<Button>();
    };

    Button& freeCash = tile("Free cash", "economy/cash");
    freeCash.clicked.connect(playButtonClick);
    freeCash.clicked.connect(menu, &MainMenuUIController::SetVideo);
    // The controller keeps the whole tile, tag included, as the tag is added to the same object.
    menu.watchAdPanel = freeCash.object();
    // Raised by 14, so the tag overlaps the tile's top edge.
    SceneObject& tag = theme::plate(freeCash.object(), at(anchor::top, {0, 14}, {84, 26}), theme::amber).object();
    theme::icon(tag, "video", at(anchor::left, {8, 0}, {18, 18}), theme::ink);
    theme::heading(tag, "+" + std::to_string(freeCashReward), inset(28, 0, 6, 0), 18, Align::centre, theme::ink);

    tile("Tasks", "economy/trophy").clicked.connect(menu, &MainMenuUIController::ButtonClick, "DailyTask");
    tile("Prize wheel", "economy/spin").clicked.connect(menu, &MainMenuUIController::ButtonClick, "DailyLogin");
    // Opens its screen directly, without the controller, and so has to play the click itself.
    tile("Daily bonus", "economy/coins").clicked.connect([] {
        showMenuScreen(MenuScreen::dailyBonus);
        playButtonClick();
    });
    // A tile whose link is empty is left out. These two come last, so their absence leaves no gap
    // among the others.
    if (!Constants::RATE_US_LINK.empty())
        tile("Rate us", "star").clicked.connect(menu, &MainMenuUIController::ratePressed);
    if (!Constants::MORE_GAMES_LINK.empty())
        tile("More games", "plus").clicked.connect(menu, &MainMenuUIController::moreGamesPressed);
}

} // namespace

SceneObject& addMainMenu(SceneObject& parent, LoadingGamePlay& battleLoader) {
    SceneObject& panel = addWidget(parent, "Main menu");
    panel.setActive(false);
    panel.add<AudioSource>();
    auto& menu = panel.add<MainMenuUIController>();
    menu.clickClip = SoundClip("interface/click");
    // Kept for later use, so the loader has to outlive the menu.
    menu.loadingGamePlay = battleLoader;
    addColumn(panel, menu);
    addTiles(panel, menu);
    return panel;
}

} // namespace redoubt
