/*
 * Walks the player through the tutorial pages. ShowTutorial stops time and opens the saved step's
 * page; each ClickAt hides a page and has the next one shown after a short delay, until the last
 * one marks the tutorial complete and brings all the controls back.
 */
#include "interface/popups/tutorial.h"

#include "foundation/constants.h"
#include "platform/core/format.h"
#include "platform/ui/touch_controls.h"

namespace redoubt {

void TutorialUIController::ShowTutorial() {
    setTimeScale(0);
    DisableBtns();
    // Steps count from 1 and pages from 0: a saved 0 or 1 opens index 0, and 15 opens index 10.
    showPage(std::clamp(Constants::GetCurrentTutorialStep(), 1, pageCount) - 1);
}

void TutorialUIController::ClickAt(std::string_view action) {
    constexpr float shortestStay = 0.4f;
    setTimeScale(1);
    if (now() - timeClicked < shortestStay) return;
    timeClicked = now();
    DisableBtns();

    for (int page = 1; page <= pageCount; ++page) {
        if (action != format("Step{}", page)) continue;
        steps.at(page - 1)->setActive(false);
        // The page's number is also the index of its successor: "Step3" hides index 2 and leaves 3
        // for ActiveAfterDelay.
        id_ = page;
        if (page < pageCount) return callAfter(0.05f, "ActiveAfterDelay", &TutorialUIController::ActiveAfterDelay);
        Constants::setTutorialComplete();
        EnableBtns();
    }
}

void TutorialUIController::showTargets(bool show) {
    for (const Ref<SceneObject>& target : stepsTarget) {
        if (const auto control = target->get<TouchControl>()) control->restsWithoutTouch = show;
        target->setActive(show);
    }
}

void TutorialUIController::showPage(int index) {
    steps.at(index)->setActive(true);
    stepsTarget.at(index)->setActive(true);
}

} // namespace redoubt
