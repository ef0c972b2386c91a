/*
 * Runs the main menu by keeping one panel active and fading an overlay when the panel changes. The
 * back button and Escape look up the present screenId in two separate tables, then both go through
 * setScreen, which also tells the top bar which buttons to show. showMenuScreen does the same for
 * callers without a reference, and needs a UIScreensHandler in the open scene.
 */
#include "interface/menus/screen_switcher.h"

#include <optional>

#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/stepped_fade.h"
#include "interface/menus/rate_us.h"
#include "interface/menus/top_bar.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "platform/ui/widget.h"

namespace redoubt {
namespace {

std::optional<int> escapeFrom(int screen) {
    constexpr int spareScreen = 13;
    switch (screen) {
        case MenuScreen::mainMenu: return MenuScreen::exit;
        case MenuScreen::missionSelection: return MenuScreen::store;
        case MenuScreen::store: return MenuScreen::stageSelection;
        case MenuScreen::stageSelection:
        case MenuScreen::settings:
        case MenuScreen::exit:
        case MenuScreen::dailyBonus:
        case MenuScreen::prizeWheel:
        case MenuScreen::dailyTasks:
        case spareScreen: return MenuScreen::mainMenu;
        default: return std::nullopt;
    }
}

} // namespace

void ScreenFader::onAlive() {
    cg = object().get<OpacityGroup>();
}

// Sets the opacity a fade starts from. It also runs on deactivation, so the overlay comes back at
// its starting opacity and not where the last fade left it.
void ScreenFader::rewind() {
    if (cg) cg->setOpacity(isForward ? 0 : 1);
}

Routine ScreenFader::fade() {
    rewind();
    co_await seconds(0.1f);
    co_await fadeInSteps(cg, isForward ? 0.03f : -0.03f, speed);
    if (autoHide) object().setActive(false);
}

void UIScreensHandler::setScreen(int id) {
    // Looked up before anything changes: at() throws for an id outside the list, and the old panel
    // is then still showing.
    SceneObject& next = *allScreens.at(id);
    screenFader->object().setActive(true);
    // Off before on, so that picking the present screen again restarts its panel instead of
    // leaving it hidden.
    allScreens.at(screenId)->setActive(false);
    screenId = id;
    next.setActive(true);
    if (const auto bar = findFirst<TopBarUiController>()) bar->showBtnAccordingToScreen(screenId);
}

void UIScreensHandler::BackPressed(int id) {
    switch (screenId) {
        case MenuScreen::mainMenu: return setScreen(MenuScreen::exit);
        case MenuScreen::missionSelection:
        case MenuScreen::stageSelection: return setScreen(MenuScreen::mainMenu);
        case MenuScreen::store: return setScreen(MenuScreen::stageSelection);
        default: return setScreen(id);
    }
}

void UIScreensHandler::onFirstFrame() {
    if (const Ref<SoundController> sound = hub().soundController) sound->PlayMainMenuMusic();
}

void UIScreensHandler::onFrame() {
    // The rating window lies over the screens and closes on the same press, which is all that press does.
    if (!input().keyPressed(Key::Escape) || findFirst<RateUsScreen>()) return;
    // The click sounds even where escapeFrom has no answer, as on the loading screen.
    playButtonClick();
    if (const auto next = escapeFrom(screenId)) setScreen(*next);
}

void showMenuScreen(int id) {
    findFirst<UIScreensHandler>()->setScreen(id);
}

} // namespace redoubt
