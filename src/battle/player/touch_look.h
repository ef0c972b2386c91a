#pragma once

#include <optional>
#include <span>

#include "platform/scene/scene_object.h"

namespace redoubt {

struct Touch;

/// Turns a part of a rig by the drag of one finger, or of the captured mouse. The finger is measured against an
/// anchor that trails it, which smooths the turn.
class TouchLook : public Component {
public:
    float sensitivityX = 1; ///< Degrees a second for each pixel between the anchor and the finger.
    float sensitivityY = 1;
    float minimumX = -360, maximumX = 360;
    float minimumY = -60, maximumY = 60;
    float rotationX = 0; ///< Yaw, to the right.
    float rotationY = 0; ///< Pitch, upward.
    float stunY = 0;     ///< Extra pitch that fades.
    int dir = 1;         ///< With -1, dragging up looks up.
    float settingsSensitivity = 1;
    int index = -1; ///< Of the tracked finger among this frame's touches.

    /// Scales the designer's sensitivity by the player's setting.
    void setSettingsSensitivity();
    void Stun(float value) { stunY = value; }
    void SetOriginalRot();
    static float ClampAngle(float angle, float min, float max);

protected:
    /// What a frame's handling of the tracked finger leads to. With `carryOn` the later touches are looked at too.
    enum class Outcome { apply, skipFrame, carryOn };

    virtual float chosenSensitivity() const;
    virtual bool isInControl() const { return true; }
    virtual bool heeds(const Touch&) const { return true; }
    virtual Outcome drag(Vec2 offset, bool lifted) = 0;
    virtual void apply(Quat yaw, Quat pitch) = 0;

    void onFirstFrame() override;
    /// Adds the finger's offset to the angles, and moves the anchor that share of the way to it.
    void turnBy(Vec2 offset, float anchorShare);
    void anchorOn(int touchIndex);
    void applyBoth(Quat yaw, Quat pitch);
    void applyApart(SceneObject& turning, SceneObject& tilting, Quat yaw, Quat pitch) const;

    Quat originalRotation = noRotation;

private:
    void onFrame() override;
    void applyAngles();
    Outcome followFinger(std::span<const Touch> touches);
    void followMouse(Vec2 travel);

    float rotationXtemp = 0, rotationYtemp = 0;
    Vec2 controllerPositionTemp, controllerPositionNext;
    std::optional<float> designerSensitivity_;
    std::optional<Quat> applied_;
};

/// The look of a main rig: the part turns, and its `root`, if it has one, tilts.
class MouseLooking final : public TouchLook {
public:
    Ref<SceneObject> root;

    /// Tracks the finger that the hub names.
    void setControllerPositionTemp();

private:
    void onFirstFrame() override;
    Outcome drag(Vec2 offset, bool lifted) override;
    void apply(Quat yaw, Quat pitch) override;
};

/// The look of a mounted gun, which answers only while that gun is the current rig.
class MouseLookingMachine final : public TouchLook {
public:
    /// When clear the part only tilts, and `forRoot`, if there is one, turns.
    bool bothAxis = true;
    Ref<SceneObject> forRoot;
    int machineId = 0;
    int cId = 0;

private:
    void onFirstFrame() override;
    void onStep() override;
    bool isInControl() const override;
    bool heeds(const Touch& touch) const override;
    Outcome drag(Vec2 offset, bool lifted) override;
    void apply(Quat yaw, Quat pitch) override;
};

/// The look of the third-person body: `root` turns and `SpineBone` tilts. It goes by its own `settingsSensitivity`.
class MouseLookingTPS final : public TouchLook {
public:
    bool Operate = false;
    Ref<SceneObject> root;
    Ref<SceneObject> SpineBone;

private:
    void onFirstFrame() override;
    float chosenSensitivity() const override { return settingsSensitivity; }
    Outcome drag(Vec2 offset, bool lifted) override;
    void apply(Quat yaw, Quat pitch) override;
};

} // namespace redoubt
