#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class RewardpopupUIController;

/// The screen that holds the daily tasks and the achievements, on a tab each.
class TaskPanelUI final : public Component {
public:
    int screenId = 0; ///< The tab on show.
    std::vector<Ref<SceneObject>> panelsArray, selectedPanel;
    Ref<RewardpopupUIController> rewardScreen;
    std::vector<Picture> rewardSprites;

    void setSelectedBtn(int tab);
    void Exit();
    void PlayRewardAnimation();

private:
    void onActivate() override;
    void onDeactivate() override;
    void showTab();
};

/// Shows an effect a moment after the achievements appear.
class AchievmentsHandlerAnimation final : public Component {
public:
    int anim_value = 0; ///< 1 waits long and 2 briefly; anything else shows nothing.
    std::vector<Ref<SceneObject>> effect;
    Ref<SceneObject> ach_Panel;

    void OnCrossClick() { ach_Panel->setActive(false); }

private:
    void onActivate() override;
    Routine showEffectAfter(float delay);
};

} // namespace redoubt
