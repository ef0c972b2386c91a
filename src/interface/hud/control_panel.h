#pragma once

#include <array>

#include "platform/ui/image.h"

// The small parts of the rigs' control panels.
namespace redoubt {

class Camera;
class raycastfire;
class weaponselector;

/// Turns a crosshair red while it rests on an enemy.
class AimAlert final : public Component {
public:
    Ref<Image> aim;
    Ref<Camera> lookingCam; ///< The main camera when unset.

private:
    void onStep() override;
};

/// The button that switches automatic fire.
class AutoFireUIHandler final : public Component {
public:
    std::array<Picture, 2> sprites; ///< On, off.
    Ref<Image> image;
    Ref<raycastfire> rayCastFirer;

    void BtnPressed();

private:
    void onFirstFrame() override;
    void showState();
};

class JoystickEnabler final : public Component {
public:
    Ref<SceneObject> joystick;

    void enableJoystick() { joystick->setActive(true); }
};

/// Shows a rig's movement controls only in stages that let it move.
class PlayerSpecificUIControls final : public Component {
public:
    Ref<SceneObject> joystick;
    Ref<SceneObject> blocker; ///< Takes the touches next to the joystick.

    void showJoystick(bool show);
};

/// The walker's panel: its joystick and its button for more ammunition.
class NewFPSWeaponsUIController final : public Component {
public:
    int ammoCount = 10;
    Ref<SceneObject> joystick;

    void ShowJoystick(bool show);
    void AddAmoos();
    /// Whether the gun in hand has nothing left to reload with.
    bool isReserveSpent() const;

private:
    void onFirstFrame() override;

    Ref<weaponselector> wSelector;
};

class PanelClick final : public Component {
public:
    void GetClick() { object().setActive(false); }
};

/// Shows a slider's value in the text on its own object.
class SliderText final : public Component {
public:
    void SetText(float value);
};

} // namespace redoubt
