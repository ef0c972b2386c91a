/*
 * Keeps a list of screens still to be seen, each a label paired with a probe of the live scene,
 * and shortens it as probes succeed. The constructor fills the list, look() drops the entries
 * whose probe answers true, and unseen() reports the labels left. A dropped entry never returns,
 * so one sighting is enough, but a screen that comes and goes between two calls of look() stays
 * listed.
 */
#include "playtest/screen_census.h"

#include "economy/achievements/goal_list.h"
#include "economy/achievements/reward_popup.h"
#include "economy/daily/daily_bonus_screen.h"
#include "economy/daily/prize_wheel.h"
#include "economy/store/not_enough_panel.h"
#include "economy/store/store_screen.h"
#include "economy/store/weapon_shop.h"
#include "interface/hud/pause_screen.h"
#include "interface/menus/exit_screen.h"
#include "interface/menus/main_menu.h"
#include "interface/menus/mission_selection.h"
#include "interface/menus/settings_screen.h"
#include "interface/menus/stage_selection.h"
#include "interface/popups/briefing.h"
#include "interface/results/continue_offer.h"
#include "interface/results/result_screens.h"
#include "interface/startup/intro.h"
#include "platform/scene/find.h"

namespace redoubt {
namespace {

template <class Controller>
bool runs() {
    return bool(findFirst<Controller>());
}

// One controller type serves two entries, told apart by isGamePlay: while it is true, "battle
// store" is ticked off and "store" stays unseen. With no store found, both answer false.
template <bool inBattle>
bool showsStore() {
    const auto store = findFirst<StoreUIController>();
    return store && store->isGamePlay == inBattle;
}

} // namespace

// Probes are plain function pointers, so the lambdas here must capture nothing.
ScreenCensus::ScreenCensus()
    : unseen_{{"intro", runs<SplashVideo>},
              {"main menu", runs<MainMenuUIController>},
              {"missions", runs<MissionSelectionUI>},
              {"stages", runs<LevelSelectionUI>},
              {"settings", runs<SettingsUIController>},
              {"exit", runs<ExitUIController>},
              {"loading", [] { return bool(findByName("Loading screen")); }},
              {"store", showsStore<false>},
              {"not enough", runs<NotEnoughCreditUI>},
              {"weapon shop", runs<WeaponsUIController>},
              {"daily bonus", runs<DailyBonusUIController>},
              {"prize wheel", runs<DailyLoginUIController>},
              {"prize", [] { return bool(findByName("Prize")); }},
              {"tasks", runs<DailyTaskUIController>},
              {"achievements", runs<AchievementsUIController>},
              {"reward", runs<RewardpopupUIController>},
              {"briefing", runs<LevelDescriptionPanel>},
              {"tutorial", [] { return bool(findByName("Step1")); }},
              {"pause", runs<PauseUI>},
              {"out of stock", [] { return bool(findByName("Out of stock")); }},
              {"battle store", showsStore<true>},
              {"continue", runs<RetryUIController>},
              {"failed", runs<LevelFailedUI>},
              {"complete", runs<LevelCompleteUIController>}} {}

void ScreenCensus::look() {
    // Several screens can be ticked off in one call, and the rest keep their order.
    std::erase_if(unseen_, [](const Screen& screen) { return screen.isShown(); });
}

// The views point at string literals, so they stay valid after the census is gone.
std::vector<std::string_view> ScreenCensus::unseen() const {
    std::vector<std::string_view> names;
    for (const Screen& screen : unseen_) names.push_back(screen.name);
    return names;
}

} // namespace redoubt
