/*
 * Builds the menu scene: one control object that owns the screen switcher, and one canvas that
 * carries the panels, the fader and the top bar. Panels are stored in the switcher by their
 * MenuScreen index, and later steps fetch them from there to link them to each other. The order of
 * the calls in addMenus therefore matters, both for what already exists and for what lies on top.
 * installMenus only registers the builder, so the plan is read again whenever the scene is built.
 */
#include "content/menus/menu_scene.h"

#include "content/economy/economy_screens.h"
#include "content/hud/popup_layer.h"
#include "content/menus/forward_camp.h"
#include "content/menus/loading_screen.h"
#include "content/menus/menu_plan.h"
#include "content/menus/menu_screens.h"
#include "content/services.h"
#include "content/theme/theme.h"
#include "interface/menus/main_menu.h"
#include "interface/menus/screen_switcher.h"
#include "interface/menus/settings_screen.h"
#include "interface/menus/top_bar.h"
#include "interface/startup/battle_loading.h"
#include "platform/scene/template.h"

namespace redoubt {
namespace {

// The veil covers its whole parent in ink at 0.4 opacity. The opacity group and the fader sit on
// that same object, and the caller hands the returned fader to the switcher.
ScreenFader& addFader(SceneObject& canvas) {
    SceneObject& veil = theme::image(canvas, "", inset(), theme::faded(theme::ink, 0.4f)).object();
    veil.add<OpacityGroup>();
    auto& fader = veil.add<ScreenFader>();
    fader.isForward = false;
    fader.speed = 0.01f;
    fader.autoHide = true;
    return fader;
}

// Needs the finished main menu, because Exit is connected straight to its controller, while Back
// goes to the bar's own script under the name "Back".
void addTopBar(SceneObject& canvas, MainMenuUIController& menu) {
    SceneObject& strip = theme::image(canvas, "", alongTop(topBarHeight), theme::faded(theme::slate, 0.92f)).object();
    strip.setName("Top bar");
    theme::image(strip, "", alongBottom(1), theme::edge);
    auto& bar = strip.add<TopBarUiController>();

    const Placement corner = at(anchor::left, {theme::margin, 0}, {150, 48});
    Button& back = theme::secondaryButton(strip, "Back", corner, "back");
    back.clicked.connect(bar, &TopBarUiController::ButtonClicks, "Back");
    bar.backBtn = back.object();
    // Back and Exit share one corner, so only one of them may show at a time. Back starts hidden.
    bar.backBtn->setActive(false);
    Button& exit = theme::secondaryButton(strip, "Exit", corner, "power");
    exit.clicked.connect(menu, &MainMenuUIController::ExitPressed);
    bar.exitBtn = exit.object();

    // `fromRight` counts places from the right edge. Each chip is 150 wide and they stand 162
    // apart, which leaves a gap of 12: chip 2 is shifted by 324 beyond the margin.
    const auto chip = [&](const char* icon, int fromRight) -> Text& {
        return theme::currencyChip(strip, icon, at(anchor::right, {-theme::margin - fromRight * 162, 0}, {150, 44}));
    };
    bar.xpCount = chip("xp", 2);
    bar.coinsCount = chip("coin", 1);
    bar.cashCount = chip("cash", 0);
}

} // namespace

void addMenus(Scene& scene) {
    const MenuPlan plan = readMenuPlan();
    // Before the panels, so that it hears Escape before any of them does.
    SceneObject& control = scene.create("Menu control");
    auto& switcher = control.add<UIScreensHandler>();
    auto& battleLoader = control.add<LoadingGamePlay>();

    SceneObject& canvas = theme::canvas(scene, "Menus");
    auto& screens = switcher.allScreens;
    // Makes a slot for each screen first, so that panels can be stored by index in whatever order
    // they are built. The loading slot stays empty until the end.
    screens.resize(MenuScreen::count);
    screens[MenuScreen::mainMenu] = addMainMenu(canvas, battleLoader);
    screens[MenuScreen::missionSelection] = addMissionSelection(canvas, plan);
    screens[MenuScreen::stageSelection] = addStageSelection(canvas, plan);
    screens[MenuScreen::settings] = addSettings(canvas);
    screens[MenuScreen::exit] = addExitScreen(canvas, plan);
    screens[MenuScreen::store] = addMenuStore(canvas, battleLoader);
    screens[MenuScreen::dailyBonus] = addDailyBonusScreen(canvas);
    // The weapon shop is given the store's panel, so the store has to be in its slot before this
    // line.
    screens[MenuScreen::weaponShop] = addWeaponShop(canvas, *screens[MenuScreen::store]);
    screens[MenuScreen::prizeWheel] = addPrizeWheelScreen(canvas);
    screens[MenuScreen::dailyTasks] = addTaskScreen(canvas);

    auto& menu = *screens[MenuScreen::mainMenu]->get<MainMenuUIController>();
    // A choice made in the settings is copied to the main menu's own dropdown. The link runs one
    // way only, and both panels must exist by now.
    screens[MenuScreen::settings]->get<SettingsUIController>()->dropdown->changed.connect(*menu.dropdown,
                                                                                          &Dropdown::setValue);
    offerDailyBonus(menu.object());
    // Panels are added hidden, so the main menu has to be turned on here to be the first one seen.
    menu.object().setActive(true);

    switcher.screenFader = addFader(canvas);
    addTopBar(canvas, menu);
    // Over the top bar: there is no way back from it.
    screens[MenuScreen::loading] = addBattleLoadingScreen(canvas);
    addPopupLayer(scene);
}

void installMenus() {
    registerTemplate("RateUsScreen", buildRateUsWindow);
    scenes().add("MainMenuNew", [](Scene& scene) {
        addServices(scene);
        addForwardCamp(scene);
        addMenus(scene);
    });
    scenes().addAlias("MainMenu", "MainMenuNew");
    scenes().setBuildIndex(1, "MainMenuNew");
}

} // namespace redoubt
