/*
 * Stages the shops, bonuses and tasks for the gallery. Most exhibits open the main menu with a set
 * balance, switch to one screen, press its controls by name and save a picture after each group of
 * presses. The two remaining stores are built in small scenes of their own. Within an exhibit the
 * pictures share one run, so what is bought or claimed for one still holds in the next, and their
 * order matters.
 */
#include "content/economy/economy_screens.h"
#include "content/services.h"
#include "content/theme/theme.h"
#include "economy/achievements/achievements_manager.h"
#include "economy/daily/daily_task_manager.h"
#include "economy/store/older_store.h"
#include "foundation/game_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/storage/preferences.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

/// The menu scene on a day when the player has something to spend. It begins on the daily bonus.
void openMenu(Studio& studio) {
    // The balances are stored before the scene loads, so that whatever reads them on opening finds
    // them.
    prefs().setInt("TotalCash", 2400);
    prefs().setInt("TotalCoins", 14);
    scenes().load("MainMenuNew");
    studio.runFor(2);
}

// Switches screens by a direct call, which spares pressing through the daily bonus that the menu
// begins on.
void open(Studio& studio, MenuScreen::Id screenId) {
    openMenu(studio);
    showMenuScreen(screenId);
    studio.runFor(2);
}

/// Presses the controls in turn, and saves a picture a moment later.
void show(Studio& studio, const std::string& name, std::initializer_list<const char*> controls, float wait = 0.5f) {
    for (const char* control : controls) {
        // A missing control is logged, but the others are still pressed and the picture is still
        // saved.
        if (!studio.press(control)) logError("There is no control \"{}\" to press", control);
    }
    studio.runFor(wait);
    studio.save(name);
}

void showStore(Studio& studio) {
    open(studio, MenuScreen::store);
    show(studio, "medical", {"Offer 1", "Buy"});
    show(studio, "armour", {"Armour", "Buy", "Offer 2", "Buy", "Offer 3"});
    show(studio, "missiles", {"Missiles"});
    show(studio, "air_strikes", {"Air strikes"});
    // The air strikes page is still open from the picture before, so this presses that page's
    // second offer.
    show(studio, "not_enough", {"Offer 2"}, 3);
}

void showBattleStore(Studio& studio) {
    studio.openScene([](Scene& scene) {
        addServices(scene);
        // There is no battle here to open the store, so it is switched on by hand.
        addBattleStore(theme::canvas(scene, "Canvas")).setActive(true);
    });
    studio.addGround();
    studio.look({0, 2, 0}, {0, 2, 9});
    studio.step();
}

void showWeaponShop(Studio& studio) {
    open(studio, MenuScreen::weaponShop);
    // Upgrades the gun that the shop opens on, then chooses and buys another and upgrades that
    // one's clip.
    show(studio, "upgrades", {"Damage/Upgrade", "Gun 1", "Buy", "Clip size/Upgrade"});
    show(studio, "for_sale", {"Gun 10"});
}

void showDailyBonus(Studio& studio) {
    openMenu(studio);
    // With no controls to press, the screen is pictured as it opened.
    show(studio, "ready", {});
    show(studio, "reward", {"Collect"}, 2.7f);
    studio.runFor(1);
    // The bonus has just been collected, so asking again shows that the next one is not due.
    show(studio, "not_yet", {"Daily bonus"}, 2);
}

void showPrizeWheel(Studio& studio) {
    open(studio, MenuScreen::prizeWheel);
    show(studio, "ready", {});
    // The long wait gives the wheel time to stop and show its prize.
    show(studio, "prize", {"Spin"}, 20);
}

void showTasks(Studio& studio) {
    open(studio, MenuScreen::dailyTasks);
    // Reports progress straight to the managers, so that there is something to show and a task to
    // claim without playing a stage.
    hub().taskManager->report(TaskType::stageWon);
    hub().taskManager->report(TaskType::upgradeBought);
    hub().achievementManager->updateAchievement(AchievementType::firstStageWon);
    show(studio, "achievements", {"Achievements"});
    show(studio, "daily", {"Daily tasks", "Claim"}, 4);
}

void showOlderStore(Studio& studio) {
    Ref<store> shop;
    prefs().setInt("total_coins", 900);
    // The shop is created inside the callback, so the reference is empty until openScene has run
    // it.
    studio.openScene([&](Scene& scene) { shop = addOlderStore(scene.create("Store")); });
    studio.resize(640, 400);
    studio.step();
    studio.snap();
    // Each flag is raised in turn for its own picture, and none is lowered here, so a later
    // picture may start with earlier flags still set.
    for (bool* page : {&shop->is_weapon_screen, &shop->is_armour_pack_screen, &shop->is_medi_pack_screen,
                       &shop->show_not_enough_propmt, &shop->isWatched}) {
        *page = true;
        studio.step();
        studio.snap();
    }
}

// Built at program start, which registers the exhibits without a call from elsewhere. The text
// before the slash groups them, and the gallery's filter matches any part of the name: "wheel"
// finds the prize wheel.
const GalleryWing wing([](Exhibits& exhibits) {
    exhibits["economy/store"] = showStore;
    exhibits["economy/battle_store"] = showBattleStore;
    exhibits["economy/weapon_shop"] = showWeaponShop;
    exhibits["economy/daily_bonus"] = showDailyBonus;
    exhibits["economy/prize_wheel"] = showPrizeWheel;
    exhibits["economy/tasks"] = showTasks;
    exhibits["economy/older_store"] = showOlderStore;
});

} // namespace
} // namespace redoubt
