#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/scene_object.h"

namespace redoubt {

class PositionTween;
class Text;

/// What a popup bar shows.
struct PopUpBase {
    std::string name;
    std::string title;
    std::string description;
    bool isCancelBtn = false;
    bool isOkBtn = false;
    float screenStayTime = 0; ///< With 0 or less, the bar stays until a button closes it.
    std::function<void(std::string_view control)> callback;
};

/// A bar that slides in with a record, and out again after its time or by its buttons.
class PopUpBaseUI final : public Component {
public:
    Ref<Text> title;
    Ref<Text> description;
    Ref<SceneObject> cancelBtn;
    Ref<PositionTween> tween;

    void setBase(PopUpBase record);
    void ButtonAction(std::string_view button);
    void disableSelf();
    void Disable() { object().setActive(false); }

private:
    void onActivate() override;
    void onDeactivate() override;

    std::optional<PopUpBase> refPopUpBase;
};

/// A scene's popups. Its object is the layer that the windows it creates lie on.
class UIPopUpManager final : public Component {
public:
    Ref<SceneObject> smallPopUpBar;
    Ref<SceneObject> mediumPopUpBar;
    Ref<SceneObject> largePopUpBar;

    /// "SmallPopUp", "MediumPopUp" and "LargePopUp" show the record on that bar; "Pause" and "LevelComplete" stop time.
    void ShowPopUp(std::string_view name, PopUpBase record = {});
    void ShowPauseUI() { setTimeScale(0); }
    void ShowLevelCompleteUI() { setTimeScale(0); }

    /// The window carries a `CongratsUIController`.
    SceneObject& InitAndGetRewardPopup();
    SceneObject& InitNotEnoughCashPopUp();
    /// A message that rises and vanishes.
    SceneObject& NotEnoughText(std::string desc);

private:
    void onAlive() override;
};

/// Creates the template of that resource path as the last child of `parent`, stretched over it.
SceneObject& openWindow(std::string_view path, SceneObject& parent);
/// Creates the message that rises from the middle of `parent` and vanishes.
SceneObject& showFloatingMessage(std::string text, SceneObject& parent);

/// The floating message.
class AnimatedText final : public Component {
public:
    Ref<Text> desc;

    void setText(std::string text);

private:
    void onActivate() override;
};

/// The reward window.
class CongratsUIController final : public Component {
public:
    Ref<Text> title;
    Ref<Text> desc;
    Ref<Text> reward;

    void SetData(std::string newTitle, std::string newDesc);
    void OK() { object().destroy(); }
};

class PopUpEventListener final : public Component {};

} // namespace redoubt
