#pragma once

#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Image;
class LevelSelectionUI;
class Text;

/// The button of one stage.
class LevelSelectionItem final : public Component {
public:
    int lvlNumb = 0;
    int missionNumber = 0; ///< Set by its map.
    Ref<Text> lvlNumbtxt;
    Ref<Image> thumb;
    Ref<Image> lockImage;
    bool islocked = true;

    void LevelClicked();
    void setLocked(bool locked);
    void showNormal();
    void showSelected();

private:
    void onDeactivate() override { showNormal(); }
    Ref<LevelSelectionUI> screen();

    Ref<LevelSelectionUI> refLevelSelection;
};

/// The stage buttons of one mission, which lie below it.
class MapSelectionItem final : public Component {
public:
    int missionId = 1;
    float duration = 0.15f; ///< Seconds between two buttons being shown.

    const std::vector<Ref<LevelSelectionItem>>& buttons();
    /// Unlocks that many buttons from the first, and locks the rest.
    void unlock(int stages);
    void reveal() { start(showOneByOne()); }

private:
    void onAlive() override;
    void onDeactivate() override { hideButtons(); }

    void hideButtons();
    Routine showOneByOne();

    std::vector<Ref<LevelSelectionItem>> levelItemInMapArray;
};

/// The screen on which the player picks a stage and reads its briefing, on the way to the store and the battle.
class LevelSelectionUI final : public Component {
public:
    std::vector<Ref<MapSelectionItem>> maps;
    Ref<Text> objectives;
    Ref<Text> cash;
    Ref<Text> lvlNumbText;
    /// The three looks of a stage button.
    Picture selectedSprite, clearedLevel, lockedLvl;

    // 0 while no stage is selected.
    int currentMissionId = 0;
    int currentLevelId = 1;

    void LevelClicked(int mission, int stage);
    void NextButton();
    void startClicked();
    void BackClicked();
    void showDescription(std::string text);

private:
    void onActivate() override;
    void onFirstFrame() override;
    void onDeactivate() override;

    void InstantiateLevels();
    Routine revealMaps();
    void setDetails();
    bool isLocked(int mission, int stage) const;
    LevelSelectionItem& button(int mission, int stage);

    int unlockedLevels = 1;
    int unlockedMissions = 1;
    int lastMissionId = 0;
    int lastLevelId = 0;
    bool isInitialised = false;
};

/// A stage past the furthest one unlocked.
bool isStageLocked(int mission, int stage, int unlockedMission, int unlockedStage);

} // namespace redoubt
