#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Slider;
class Text;
class Widget;

/// The buttons that the pause, failed and complete screens have in common.
class BaseUI : public Component {
public:
    /// "Replay", "Next", "Menu", "Resume" or "Store".
    void UIClicks(std::string_view action);
    void ShowStore();
};

/// Pays for a won stage and unlocks the next.
class LevelCompleteUIController final : public BaseUI {
public:
    Ref<Text> enemiesPointLbl;
    Ref<Text> headShotLbl;
    Ref<Text> healthlbl;
    Ref<Text> totalPoints;
    std::vector<Ref<Widget>> rewards;
    Ref<Widget> bottomBtns;
    Ref<SceneObject> successFullText;
    Ref<SceneObject> completeRoot;

    void calculateScores();
    void MarkComplete();
    void Next();
    void PlayAnimation();
    void PlayStarSound();

private:
    void onAlive() override;
    void onActivate() override;
    void onFirstFrame() override;
    void onMessage(const Message& message) override;

    bool left_ = false;
};

/// Says why a stage was lost.
class LevelFailedUI final : public BaseUI {
public:
    Ref<Text> failedString;
    Ref<SceneObject> congratsWindow;

    void setFailedStringAccordingToMode();
    /// True once for every three failures of the stage.
    bool checkToGiveGift();

    void WatchVideo();
    void OnFinished(int type);
    void InstantiateCongratsWindow();
    void CongratsOkBtn() { congratsWindow->setActive(false); }

    // The battle is over by now, so each of these only takes the screen away.
    void ContinueWithCashOrGold();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int type);
    void InstantiateNotEnoughPanel();

private:
    void onActivate() override;
    void onFirstFrame() override { setFailedStringAccordingToMode(); }
};

} // namespace redoubt
