#pragma once

#include "battle/stage/kill_kind.h"
#include "battle/stage/location_tasks.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace redoubt {

class AudioSource;
class LevelOrganiser;
class UIController;

/// Runs one battle: its timed set-up, its clock, the kills and the damage, and how it ends.
class GameSceneController final : public Component {
public:
    /// Values of `gameOverMode`. These two offer a continue; 3 to 5 fail the stage at once.
    static constexpr int lostByHealth = 1;
    static constexpr int lostByTime = 2;
    static constexpr float fullHealth = 100;

    static inline PerRun<Ref<GameSceneController>> ins;

    Ref<SceneObject> camSwitcher;
    SoundClip CompleteSound;
    SoundClip playerHitSound;
    /// Takes a wallet and a score keeper when the battle is started without them.
    Ref<SceneObject> DummyManager;
    Ref<AudioSource> playerCopterSource;

    Ref<LevelOrganiser> currentLevelMeta;
    Ref<UIController> uiController;
    int selectedMission = 1;
    int selectedlevel = 1;
    std::string sceneval;

    bool isIntroNeeded = false;
    bool introInProgress = false;
    bool isGameStarted = false;
    bool isGameOver = false;
    bool isGameCompleted = false;
    /// The enemies know that the player is here, and attack.
    bool canAlert = false;
    int gameOverMode = lostByHealth;

    float startTime = 0;
    float elapsedTime = 0;
    float remainingTime = 0;
    float totalTime = 300;

    float PlayerHealth = fullHealth;
    bool isArmourSelected = false;
    float armourHealth = 100;

    MissionLocationTask missionLocationProgress;
    MissionLocationTask missionLocationTasks;
    int totalHeadShots = 0;
    int collectedPts = 0;
    int animalInDangerCount = 0;

    /// Started, and neither lost nor won.
    bool isRunning() const { return isGameStarted && !isGameOver && !isGameCompleted; }

    // Set-up and start

    void setPlayer();
    void setGunsParameters();
    void showIntro();
    void skipIntro();
    void startGame();
    void PlayerMoveEnd();
    void MovePlayerAtStarting();
    Routine LoadLightMap(int level);
    static std::string getTimeString(float time);
    /// The scene that a stage is fought in.
    static std::string environmentOf(int mission, int stage);

    // The fight

    /// The kill report: a `killKind`, and `headShotBodyId` or 0.
    void IncrementEnemiesCountWithTypeNew(int type, int bodyId);
    void CheckGameProgressNew();
    void LocationCleared();
    void endSpecificAnimationOperation();
    void ShowShotBadge(std::string_view part);
    void AlertEnemies();
    /// How much damage an armour takes: the strength that the store names.
    static float armourPoints(int selectedArmour);
    void SetPlayersHealth(float damage);
    void RefillHealth();
    void healthCollectedIncrement() { RefillHealth(); }
    void showDamageEffect();
    void AnimalPointed();
    void AnimalInSafe();
    void addCoins(int count) { collectedPts += count; }
    void showPop();

    // The end

    bool canShowRetryOption() const { return true; }
    void GameOverAccordingToMode();
    /// Goes on after a defeat; `offerSeconds` is how long the offer was open.
    void retryGame(float offerSeconds);
    void FinalGameOver();
    void GameOver1() { GameOver(); }

private:
    void onAlive() override;
    void onFirstFrame() override;
    void onFrame() override;

    Routine SetInitialParameters();
    Routine LoadScene();
    void showBriefingWithoutIntro();
    Routine checkTutorial();
    void startTouches();
    void showTime();
    void DestroyIntroScene();

    void catchUp();
    Routine PerformLocationClearSpecificFunctionality();
    void PlayVoices();
    void damageArmour(float damage);
    void damageHealth(float damage);

    void declareDefeat(int mode);
    void initialGameOver();
    void showRetryScreenWithMode();
    void GameOver();
    Routine waitToShowUI();
    void GameComplete();
    Routine winingSequence();

    static void tellWeaponManager(std::string_view message);

    Ref<SceneObject> introSceneObject;
    Ref<AudioSource> sceneControllerSource;
    float lastShakeTime = 0;
    int ifv = 0;
    bool briefed_ = false;
    bool briefingClosed_ = false;
    bool changingLocation_ = false;
};

} // namespace redoubt
