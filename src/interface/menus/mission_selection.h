#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Text;

/// The screen on which the player picks one of the missions unlocked so far.
class MissionSelectionUI final : public Component {
public:
    /// A lock marker and a highlight for each mission, in order.
    std::vector<Ref<SceneObject>> missions;
    std::vector<Ref<SceneObject>> selectedImages;
    Ref<SceneObject> MissionRoot;
    Ref<Text> missionsText;
    std::vector<std::string> missionDetails{"Mission 1", "Mission 2", "Mission 3"};
    Ref<SceneObject> nextBtn;
    int currentMissionId = 1;

    void MissionClicked(int mission);
    void NextButton();
    void MissionBtnsClicked(std::string_view action);
    void setDetails();
    void setSelectedImage();
    void HideNextBtn() { nextBtn->setActive(false); }
    void ShowNextBtn() { nextBtn->setActive(true); }

private:
    void onAlive() override;
    void onActivate() override;
    void onFirstFrame() override { startPos = MissionRoot->localPosition(); }
    void onDeactivate() override;

    Vec3 startPos;
};

} // namespace redoubt
