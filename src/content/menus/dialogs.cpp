/*
 * Builds the settings, the exit and rating windows, and the language list that the settings share
 * with other menus. Each builder makes its widgets, stores those that will change in the
 * controller's fields, and connects the buttons back to that controller. The exit and rating
 * windows are put together from separately placed parts, made by addPart, and share one pair of
 * answers. Some of those parts start far outside the frame.
 */
#include "content/menus/menu_plan.h"
#include "content/menus/menu_screens.h"
#include "content/theme/theme.h"
#include "foundation/sound_controller.h"
#include "interface/menus/exit_screen.h"
#include "interface/menus/rate_us.h"
#include "interface/menus/settings_screen.h"

namespace redoubt {
namespace {

/// A row of the settings, whose control goes at its right end.
SceneObject& addSetting(SceneObject& panel, int row, const char* name, const char* icon) {
    // Rows are 82 apart. Row 0 starts 18 below the title and row 3, the last in use, 264 below it,
    // ending at 336.
    constexpr float height = 72, gap = 10;
    SceneObject& card =
        theme::card(panel, "Setting", alongTop(height, theme::titleHeight + 18 + row * (height + gap), theme::margin));
    theme::icon(card, icon, at(anchor::left, {20, 0}, {32, 32}), theme::amber);
    theme::heading(card, name, at(anchor::left, {68, 0}, {230, 40}), 24, Align::left);
    return card;
}

// The whole row is the button, not only the picture of the switch. That picture starts as "on"
// whatever the setting is, and is returned so that the controller can change it.
Image& addSwitch(SceneObject& row, const char* name, SettingsUIController& settings,
                 void (SettingsUIController::*flip)()) {
    row.setName(name);
    Signal<>& clicked = row.add<Button>().clicked;
    clicked.connect(settings, flip);
    clicked.connect(playButtonClick);
    return theme::image(row, "menus/switch_on", at(anchor::right, {-16, 0}, {96, 44}));
}

Widget& addPart(SceneObject& frame, const char* name, Vec2 point, Vec2 offset, Vec2 size) {
    return *addWidget(frame, name, centredAt(point, offset, size)).get<Widget>();
}

// Works for a screen of whatever type has YesPressed and NoPressed. Both callers give a row 464
// wide, so the two buttons of 220 stand 24 apart.
template <class Screen>
void addAnswers(Widget& row, Screen& screen) {
    theme::secondaryButton(row.object(), "Yes", alongLeft(220), "check").clicked.connect(screen, &Screen::YesPressed);
    theme::primaryButton(row.object(), "No", alongRight(220), "close").clicked.connect(screen, &Screen::NoPressed);
}

void addPromotions(SceneObject& strip, const MenuPlan& plan) {
    // Makes empty slots, each with an item that holds its own image and takes its own clicks. No
    // picture or game is assigned here.
    const auto addItems = [&](const char* name, const Placement& place, size_t count) -> SceneObject& {
        SceneObject& root = addWidget(strip, name, place);
        for (size_t i = 0; i < count; ++i) {
            Image& icon = theme::image(root, "", alongLeft(96, i * 108.f));
            auto& item = icon.object().add<GamePromoItem>();
            item.iconImage = icon;
            icon.object().add<Button>().clicked.connect(item, &GamePromoItem::Clicked);
        }
        return root;
    };
    auto& promotions = strip.add<PromotionalSplashUIController>();
    promotions.showFeature = !plan.featuredGames.empty();
    promotions.showHotGames = !plan.hotGames.empty();
    // One slot is made even when no game is featured; showFeature tells the controller which case
    // it is.
    promotions.splashPromoRoot = addItems("Featured game", alongLeft(96), 1);
    // Four at most, because the strip is 560 wide: the fourth ends at 132 + 3 * 108 + 96 = 552,
    // and a fifth would end at 660.
    promotions.gamesPromoRoot = addItems("Hot games", inset(132, 0, 0, 0), std::min<size_t>(plan.hotGames.size(), 4));
}

} // namespace

void addLanguageList(SceneObject& parent, const Placement& place, LanguageChooser& chooser) {
    Dropdown& list = theme::dropdown(parent, "Language", place,
                                     {"English", "中文", "Français", "Русский", "Deutsch", "한국어", "Bahasa Indonesia",
                                      "日本語", "Nederlands", "Italiano", "Türkçe", "Español"});
    chooser.dropdown = list;
    // Passed by reference, so the handler reads the list as it is when the choice changes, not as
    // it was on connecting. The list must therefore live as long as the connection.
    list.changed.connect(chooser, &LanguageChooser::FuctionDropdown, std::cref(list));
}

SceneObject& addSettings(SceneObject& parent) {
    const theme::Dialog dialog = theme::dialog(parent, "Settings screen", "Settings", {680, 520});
    dialog.root.setActive(false);
    dialog.panel.get<Widget>()->position.y = -topBarHeight / 2;
    auto& settings = dialog.root.add<SettingsUIController>();
    // On comes first and off second, an order the controller's use of the list depends on.
    settings.onOffSprite = {Picture("menus/switch_on"), Picture("menus/switch_off")};
    settings.Music = addSwitch(addSetting(dialog.panel, 0, "Music", "music"), "Music", settings,
                               &SettingsUIController::MusicClicked);
    settings.Sound = addSwitch(addSetting(dialog.panel, 1, "Sound", "sound"), "Sound", settings,
                               &SettingsUIController::SoundClicked);

    // Linked both ways: the slider reports its changes to the controller, and the controller keeps
    // it in a field.
    Slider& slider = theme::sensitivitySlider(addSetting(dialog.panel, 2, "Sensitivity", "target"),
                                              at(anchor::right, {-16, 0}, {300, 36}));
    slider.changed.connect(settings, &SettingsUIController::sensitivityChanged);
    settings.sensitivitySlider = slider;

    addLanguageList(addSetting(dialog.panel, 3, "Language", "language"), at(anchor::right, {-16, 0}, {300, 46}),
                    settings);
    theme::primaryButton(dialog.panel, "Done", at(anchor::bottom, {0, theme::margin}, {240, theme::buttonHeight}),
                         "check")
        .clicked.connect(settings, &SettingsUIController::SettingBtnsClicked, "Back");
    return dialog.root;
}

// The parts of the next two slide to places that their components fix, so each panel is fitted round those.

SceneObject& addExitScreen(SceneObject& parent, const MenuPlan& plan) {
    // Switched off before its parts and controller are added, so nothing on it becomes active half
    // built.
    SceneObject& screen = theme::backdrop(parent, "Exit screen");
    screen.setActive(false);
    SceneObject& frame = addWidget(screen, "Frame", centred({560, 420}));
    theme::panel(frame, "Panel", inset(0, 44, 0, 80));

    auto& exit = screen.add<ExitUIController>();
    exit.topBar = addPart(frame, "Title", anchor::top, {0, -40}, {560, theme::titleHeight});
    theme::title(exit.topBar->object(), "Exit");
    exit.description = theme::paragraph(frame, "", centred({500, 96}, {0, -14}), 24).widget();
    exit.description->object().setActive(false);
    exit.bottomBtns = addPart(frame, "Answers", anchor::bottom, {0, 100}, {464, theme::buttonHeight});
    addAnswers(*exit.bottomBtns, exit);
    // Starts 1600 to the right of the middle of a frame only 560 wide, so it is out of view until
    // it is moved.
    exit.hotGames = addPart(frame, "Promotions", anchor::bottom, {1600, -30}, {560, 96});
    addPromotions(exit.hotGames->object(), plan);
    return screen;
}

// Furnishes an object that the caller already has. It therefore adds the Widget itself, before any
// child, and leaves showing and hiding to others.
void buildRateUsWindow(SceneObject& root) {
    root.add<Widget>();
    SceneObject& frame = addWidget(theme::backdrop(root, "Backdrop"), "Frame", centred({560, 440}, {0, 60}));
    theme::panel(frame, "Panel", inset(0, -24, 0, 116));

    auto& rating = root.add<RateUsScreen>();
    rating.top = addPart(frame, "Title", anchor::top, {40, -60}, {560, theme::titleHeight});
    // The title part sits 40 right of centre. This inner widget is shifted 40 back to the left at
    // the same width, so the words are centred over the panel.
    theme::title(addWidget(rating.top->object(), "Centred", inset(-40, 0, 40, 0)), "Rate us");
    rating.desc = theme::paragraph(frame, "", centred({500, 70}, {0, -24}), 24);
    rating.textDesc = rating.desc->object();
    // Holds the five stars, despite the field's name, and starts 2400 to the left. Its width fits
    // them exactly: 4 * 58 + 48 = 280.
    rating.hotGames = addPart(frame, "Stars", anchor::centre, {-2400, -54}, {280, 48});
    for (int star = 0; star < 5; ++star)
        theme::icon(rating.hotGames->object(), "star", at(anchor::left, {star * 58.f, -44}, {48, 48}), theme::amber);
    rating.bottom = addPart(frame, "Answers", anchor::bottom, {0, -900}, {464, theme::buttonHeight});
    addAnswers(*rating.bottom, rating);
}

} // namespace redoubt
