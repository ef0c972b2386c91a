#pragma once

#include "foundation/singleton.h"

namespace redoubt {

class AchievementsManager;
class AirStrikeController;
class AllGameControllers;
class CustomNotificationManager;
class DailyBonusManager;
class DailyLoginManager;
class DailyTaskManager;
class EventManager;
class GameSceneController;
class PromotionalSplashScreenController;
class QZAdsManager;
class QzGameDataLoaderInspector;
class RateUsController;
class ScoreManager;
class SoundController;
class StoreManager;
class UIPopUpManager;
class UserLevelStatusManager;
class WeaponManagerStore;

/// The hub that every component reaches through `hub()`: the chosen stage, the player's progress and the services.
class GameController final : public Singleton<GameController> {
public:
    static constexpr int totalMissions = 3;
    static constexpr int stagesPerMission = 5;

    // Missions and stages count from 1.
    int unlockedMissions = 0;
    int unlockedLevels = 0; ///< The furthest stage within `unlockedMissions`.
    int SelectedMission = 1;
    int SelectedLevel = 1;
    int totalLevels = stagesPerMission; ///< Stages in a mission.

    bool canTouch = false; ///< A finger rests on the battle's look area.
    int touchIndex = -1;
    bool shopOpened = false; ///< The store is being opened from the main menu, not on the way to a battle.

    // Each service enters itself when it comes alive.
    Ref<SoundController> soundController;
    Ref<ScoreManager> scoreManager;
    Ref<StoreManager> storeManager;
    Ref<WeaponManagerStore> weaponManager;
    Ref<AchievementsManager> achievementManager;
    Ref<DailyLoginManager> dailyLoginManager;
    Ref<DailyBonusManager> dailyBonusManager;
    Ref<CustomNotificationManager> customNotificationManager;
    Ref<DailyTaskManager> taskManager;
    Ref<EventManager> eventManager;
    Ref<QZAdsManager> adsManager;
    Ref<UserLevelStatusManager> userLevelStatusManager;
    Ref<RateUsController> rateUsController;
    Ref<QzGameDataLoaderInspector> qzGameDataLoader;
    Ref<PromotionalSplashScreenController> promotionalSplashes;

    // These last only as long as their scene.
    Ref<GameSceneController> gameSceneController;
    Ref<AllGameControllers> refAllController;
    Ref<AirStrikeController> airStrikeController;
    Ref<UIPopUpManager> uiPopUpManager;

    // Both read the saved progress afresh.
    int getUnlockedMissions();
    int getUnlockedLevels();

    /// Unlocks what follows the selected stage, if that is the furthest one.
    /// Gives 1 for a new stage, 2 for the end of a mission, and 0 when nothing changed.
    int UnlockNextStage();

private:
    void onFirstFrame() override;
};

GameController& hub();

} // namespace redoubt
