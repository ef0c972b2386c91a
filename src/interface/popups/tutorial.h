#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// The pages that point at the controls, one after another, in a player's first battle.
class TutorialUIController final : public Component {
public:
    static constexpr int pageCount = 11;

    std::vector<Ref<SceneObject>> steps;
    std::vector<Ref<SceneObject>> stepsTarget; ///< The control that each page points at.

    void ShowTutorial();
    /// "Step1" to "Step11" leave that page.
    void ClickAt(std::string_view action);
    void DisableBtns() { showTargets(false); }
    void EnableBtns() { showTargets(true); }
    void ActiveAfterDelay() { showPage(id_); }

private:
    void onAlive() override { timeClicked = now(); }
    void showTargets(bool show);
    void showPage(int index);

    int id_ = 0; ///< The index of the page to show next.
    float timeClicked = 0;
};

} // namespace redoubt
