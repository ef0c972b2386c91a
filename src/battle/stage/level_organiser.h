#pragma once

#include <optional>

#include "battle/stage/stage_layout.h"
#include "foundation/catalogue/model_meta.h"
#include "platform/scene/component.h"

namespace redoubt {

class AirStrikeController;
class AllGameControllers;
struct Stage;

/// One stage as laid out in the battle scene, and its wave generator. Only the selected stage is switched on.
class LevelOrganiser final : public Component {
public:
    bool isIntroNeeded = false;
    int controllerId = 0;
    bool isControllerMoveable = true;
    float levelTime = 300;
    std::string levelDescription = "Kill the lion !!";
    std::vector<std::string> levelFailedStrings;
    std::vector<Ref<SceneObject>> playerSpawningPoints;
    Ref<AirStrikeController> airStrikeController;
    LocationWavesMeta locationWavesMeta;
    std::vector<Ref<SceneObject>> controllerPositions;
    /// By rig id.
    std::vector<int> initialMissilesCount{0, 0, 0, 0, 0};
    Guns gun;
    std::optional<LevelOrganiserMeta> refLevelOrganiserMeta;
    std::vector<Ref<SceneObject>> chunksToDisable;
    std::vector<Ref<SceneObject>> chunksToEnable;
    Ref<SceneObject> IntroScene;
    Ref<SceneObject> playerCopterPos;
    /// Null past the last location.
    SingleLocationWaveMeta* currentLocationMeta = nullptr;

    void InitEnemies();
    void EnableDisableChunks();
    void SetPlayerPosition();
    void UpdateCurrentLocation();
    std::string getRandomfailedString() const;
    void setRandomPlayerPosition(SceneObject& target);
    void setPosAferTime();
    void setMetaFromJson(const Stage* stage);
    void freeIndex(int index, int enemyKind);

    /// Begins each wave of the current location whose kill count has been reached.
    void ManageAndGenerateWaves();

private:
    void onAlive() override;
    void onFirstFrame() override;
    void setTotalMetaCounts();

    Routine generateSoldierEnemiesWithNewWaves(EnemyLevelMeta& group);
    Routine generateTanksNew(EnemyLevelMeta& group);
    Routine generateHeliWithNewWaves(EnemyLevelMeta& group);
    void finishWave(EnemyLevelMeta& group);

    Ref<AllGameControllers> allController;
};

/// The stages of one mission.
class MissionOrganiser final : public Component {
public:
    std::vector<Ref<LevelOrganiser>> levelsArray;
};

/// The missions of the battle scene.
class MissionManager final : public Component {
public:
    std::vector<Ref<MissionOrganiser>> missionOrganisersArray;

    /// Both counted from 1; empty when there is no such stage.
    Ref<LevelOrganiser> stage(int mission, int stage) const;
};

} // namespace redoubt
