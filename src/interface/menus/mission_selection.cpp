/*
 * Lets the player pick an unlocked mission and passes it on to the stage selection through the
 * hub. Mission numbers start at 1 while the lists start at 0, so lookups subtract one. Leaving the
 * screen resets the choice to mission 1.
 */
#include "interface/menus/mission_selection.h"

#include "economy/adverts/ads_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace redoubt {

void MissionSelectionUI::MissionClicked(int mission) {
    // A locked mission returns before currentMissionId changes, so the earlier choice stands.
    if (mission > hub().getUnlockedMissions()) return logOldLine("Sorry Misssion Closed");
    currentMissionId = mission;
    NextButton();
    playButtonClick();
}

void MissionSelectionUI::NextButton() {
    // Checked again because this can also be called directly, without MissionClicked.
    if (currentMissionId > hub().getUnlockedMissions()) return;
    hub().SelectedMission = currentMissionId;
    showMenuScreen(MenuScreen::stageSelection);
}

void MissionSelectionUI::MissionBtnsClicked(std::string_view action) {
    if (action != "Back") return;
    playButtonClick();
    showMenuScreen(MenuScreen::mainMenu);
}

void MissionSelectionUI::setDetails() {
    // Mission 2 reads entry 1; a number outside the list throws.
    missionsText->setText(missionDetails.at(currentMissionId - 1));
}

void MissionSelectionUI::setSelectedImage() {
    for (const auto& highlight : selectedImages) highlight->setActive(false);
    selectedImages.at(currentMissionId - 1)->setActive(true);
}

void MissionSelectionUI::onAlive() {
    // These are lock markers, so active means locked: with 2 missions unlocked, entries 0 and 1
    // are hidden and entry 2 shows.
    for (int i = 0; i < std::ssize(missions); ++i) missions[i]->setActive(i >= hub().getUnlockedMissions());
}

void MissionSelectionUI::onActivate() {
    if (const Ref<QZAdsManager> ads = hub().adsManager) {
        ads->LogScreen("Mission Selection-");
        ads->showInterstitial("MissionSelection");
    }
}

void MissionSelectionUI::onDeactivate() {
    if (MissionRoot) MissionRoot->setLocalPosition(startPos);
    currentMissionId = 1;
}

} // namespace redoubt
