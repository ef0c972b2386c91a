#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Text;
class Widget;

/// The battle's message banner.
class RunTimePopHandler final : public Component {
public:
    Ref<Text> text;
    std::vector<std::string> winStrings;
    Ref<SceneObject> btn;
    Ref<Widget> topBar;

    /// 1 is a win, 2 a death, 3 a word of praise.
    void showPopUp(int popUpId);
    void showPopUp(std::string message);
    void showPopUp(std::string message, SceneObject& sender);
    void disablePopup();
    void Disable();
    void OnClick();

private:
    void onAlive() override;
    void onActivate() override;
    void onDeactivate() override;
    void reset(bool withButton);

    Ref<SceneObject> sendingObj;
    Vec2 restingPosition_;
};

/// A trigger zone that acts once, when the player enters it.
class PlayerZone : public Component {
public:
    bool isCrossed = false;

private:
    void onTriggerEnter(Collider& other) override;
    virtual void cross() = 0;
};

/// Shows a message on the banner. An event-based one waits for a confirmation, and may then change the rig.
class PopUpPoints final : public PlayerZone {
public:
    std::string msg;
    bool isEventBased = false;
    int id_ = 0; ///< The rig to switch to.

    void EventreceiverCB();

private:
    void cross() override;
    void onMessage(const Message& message) override;
};

class ObjectEnabler final : public PlayerZone {
public:
    std::vector<Ref<SceneObject>> objToShow;

private:
    void cross() override;
};

} // namespace redoubt
