/*
 * Shows the stage buttons map by map, tracks which stage is selected and passes it to the game
 * controller on the way to the store. A button forwards its click with its mission and stage
 * number to LevelSelectionUI, which checks the lock, remembers the previous selection and updates
 * texts and pictures. Mission and stage numbers count from 1, and 0 means nothing is selected.
 */
#include "interface/menus/stage_selection.h"

#include "battle/stage/designer_missions.h"
#include "economy/adverts/ads_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

void LevelSelectionItem::LevelClicked() {
    if (!screen()) return logError("No UI");
    if (lvlNumb == 0) logError("level selection :: level number not setted");
    screen()->LevelClicked(missionNumber, lvlNumb);
}

void LevelSelectionItem::setLocked(bool locked) {
    // Stored before showNormal, which picks the picture by it.
    islocked = locked;
    lockImage->object().setActive(locked);
    lvlNumbtxt->object().setActive(!locked);
    showNormal();
}

void LevelSelectionItem::showNormal() {
    // Also runs when the button is deactivated, so it puts up with a missing screen or thumb.
    if (screen() && thumb) thumb->picture = islocked ? screen()->lockedLvl : screen()->clearedLevel;
}

void LevelSelectionItem::showSelected() {
    if (!islocked) thumb->picture = screen()->selectedSprite;
}

Ref<LevelSelectionUI> LevelSelectionItem::screen() {
    if (!refLevelSelection) refLevelSelection = findFirst<LevelSelectionUI>();
    return refLevelSelection;
}

// Collects the buttons on first use, inactive ones included, because hideButtons switches them
// off. Their order matters: unlock and LevelSelectionUI::button take the first one for stage 1.
const std::vector<Ref<LevelSelectionItem>>& MapSelectionItem::buttons() {
    if (levelItemInMapArray.empty())
        levelItemInMapArray = object().getAllInChildren<LevelSelectionItem>(Inactive::include);
    return levelItemInMapArray;
}

void MapSelectionItem::unlock(int stages) {
    // The count drops after each comparison: with stages at 2, the first two buttons see 2 and 1
    // and open, the third sees 0 and is locked.
    for (const auto& button : buttons()) button->setLocked(stages-- <= 0);
}

void MapSelectionItem::onAlive() {
    for (const auto& button : buttons()) button->missionNumber = missionId;
    hideButtons();
}

void MapSelectionItem::hideButtons() {
    for (const auto& button : buttons())
        if (button) button->object().setActive(false);
}

Routine MapSelectionItem::showOneByOne() {
    for (const auto& button : buttons()) {
        button->object().setActive(true);
        co_await seconds(duration);
    }
}

void LevelSelectionUI::LevelClicked(int mission, int stage) {
    logOldLine("{}", stage);
    logOldLine("unlockedStages {}", unlockedLevels);
    if (isLocked(mission, stage)) return showDescription("Level is locked");
    // A second click on the same stage stops here; otherwise the last and current ids would name
    // the same button.
    if (mission == currentMissionId && stage == currentLevelId) return;
    // The old selection moves to the last ids, from which setDetails finds the button to reset.
    lastMissionId = std::exchange(currentMissionId, mission);
    lastLevelId = std::exchange(currentLevelId, stage);
    setDetails();
    playButtonClick();
}

void LevelSelectionUI::NextButton() {
    if (currentMissionId == 0 || currentLevelId == 0) {
        playButtonClick();
        showDescription("Please select level");
    } else if (!isLocked(currentMissionId, currentLevelId)) {
        // Handed over before startClicked, since opening the store can deactivate this screen, and
        // onDeactivate sets the selection to 0.
        hub().SelectedLevel = currentLevelId;
        hub().SelectedMission = currentMissionId;
        startClicked();
    }
}

void LevelSelectionUI::startClicked() {
    showMenuScreen(MenuScreen::store);
    playButtonClick();
}

void LevelSelectionUI::BackClicked() {
    playButtonClick();
    showMenuScreen(MenuScreen::missionSelection);
}

void LevelSelectionUI::showDescription(std::string text) {
    // Showing the line afresh restarts its animation.
    objectives->object().setActive(false);
    objectives->setText(std::move(text));
    objectives->object().setActive(true);
}

void LevelSelectionUI::onActivate() {
    // The locks are worked out on the first showing and reused on later ones.
    if (!isInitialised) InstantiateLevels();
    start(revealMaps());
}

void LevelSelectionUI::onFirstFrame() {
    if (const Ref<QZAdsManager> ads = hub().adsManager) {
        ads->LogScreen("LevelSelection");
        ads->showInterstitial("LevelSelection");
    }
}

void LevelSelectionUI::onDeactivate() {
    currentMissionId = currentLevelId = lastMissionId = lastLevelId = 0;
}

void LevelSelectionUI::InstantiateLevels() {
    unlockedMissions = hub().getUnlockedMissions();
    unlockedLevels = hub().getUnlockedLevels();
    int mission = 0;
    for (const auto& map : maps) {
        ++mission;
        const int all = std::ssize(map->buttons());
        // Missions before the furthest one open fully, that one opens up to unlockedLevels, and
        // later ones stay locked. This has to agree with isStageLocked, which decides on clicks.
        map->unlock(mission < unlockedMissions ? all : mission == unlockedMissions ? unlockedLevels : 0);
    }
    isInitialised = true;
}

Routine LevelSelectionUI::revealMaps() {
    setTimeScale(1);
    currentMissionId = currentLevelId = 0;
    co_await seconds(0.2f);
    for (const auto& map : maps) {
        map->reveal();
        // Maps overlap as they appear: at 0.15 seconds a button, a map of ten is still filling
        // when the next one starts.
        co_await seconds(0.6f);
    }
}

void LevelSelectionUI::setDetails() {
    lvlNumbText->setText(format("# {}", currentLevelId));
    if (const Ref<QzGameDataLoaderInspector> designed = hub().qzGameDataLoader) {
        if (const LevelFromInspector* level = designed->findLevel(currentMissionId, currentLevelId)) {
            showDescription(level->lvlBriefings);
            if (!level->bonusList.empty()) cash->setText(level->bonusList.front());
        } else {
            logOldLine(" Level Selection ::  levelmeta is NUllllllll");
        }
    }
    // The first selection has no predecessor, and button() would throw for a 0.
    if (lastMissionId != 0 && lastLevelId != 0) button(lastMissionId, lastLevelId).showNormal();
    button(currentMissionId, currentLevelId).showSelected();
}

bool LevelSelectionUI::isLocked(int mission, int stage) const {
    return isStageLocked(mission, stage, unlockedMissions, unlockedLevels);
}

bool isStageLocked(int mission, int stage, int unlockedMission, int unlockedStage) {
    // With mission 2 and stage 3 unlocked, stage 9 of mission 1 and stage 3 of mission 2 are open,
    // while stage 4 of mission 2 and stage 1 of mission 3 are locked.
    return mission > unlockedMission || (mission == unlockedMission && stage > unlockedStage);
}

LevelSelectionItem& LevelSelectionUI::button(int mission, int stage) {
    // Finds the map by its place in the list, whereas clicks carry the map's missionId. So the map
    // at index 0 needs missionId 1, the next one 2, and so on; at() throws outside the lists.
    return *maps.at(mission - 1)->buttons().at(stage - 1);
}

} // namespace redoubt
