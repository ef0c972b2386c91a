/*
 * Creates the long-lived services one after another, each as a component on a named object. Where
 * a service works from data, its table is read and handed over right after the component is added.
 * The order of the calls is the order in which the services come into being.
 */
#include "content/services.h"

#include "battle/control/score_manager.h"
#include "content/battle/battle_scene.h"
#include "content/economy/economy_data.h"
#include "content/menus/menu_plan.h"
#include "content/sound_service.h"
#include "content/weapons/gun_list.h"
#include "economy/adverts/ads_manager.h"
#include "economy/adverts/host_bridge.h"
#include "economy/adverts/notifications.h"
#include "economy/daily/free_spin.h"
#include "economy/wallet/store_manager.h"
#include "economy/wallet/weapon_manager_store.h"
#include "foundation/event_manager.h"
#include "foundation/level_statistics.h"
#include "interface/menus/rate_us.h"
#include "platform/host/host.h"
#include "platform/scene/scenes.h"

namespace redoubt {

// Nothing here checks whether a service is running already: each call creates all the objects and
// calls all the read functions.
void addServices(Scene& scene) {
    // The daily services raise events and schedule reminders as they come alive, so these two come first.
    scene.create("Events").add<EventManager>();
    scene.create("Notifications").add<CustomNotificationManager>();

    buildSoundService(scene.create("Sound"));
    scene.create("Level statistics").add<UserLevelStatusManager>();
    scene.create("Score").add<ScoreManager>();
    buildDesignerMissions(scene.create("Designer missions"));
    scene.create("Adverts").add<QZAdsManager>();
    // The name is taken from Host, not written out, so that object and host agree on it.
    scene.create(Host::receiverName).add<Android_Vantor_Ads>();

    readOffers().giveTo(scene.create("Wallet").add<StoreManager>());
    scene.create("Gun store").add<WeaponManagerStore>().gunModels = readGunModels();
    scene.create("Achievements").add<AchievementsManager>().achievementModels = readAchievements();
    scene.create("Daily tasks").add<DailyTaskManager>().dailyTaskGroupList = readTaskCalendar();
    scene.create("Daily bonus").add<DailyBonusManager>().rewardItemsList = readBonusCalendar();
    scene.create("Free spin").add<DailyLoginManager>();

    scene.create("Rate us").add<RateUsController>();
    // Read once, since both promotion lists come from the same plan.
    const MenuPlan menus = readMenuPlan();
    auto& promotions = scene.create("Promotions").add<PromotionalSplashScreenController>();
    promotions.featuredGamesList = menus.featuredGames;
    promotions.hotGamesList = menus.hotGames;
}

} // namespace redoubt
