#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

// Small components that make a place look alive. None of them knows of the battle.
namespace redoubt {

class Light;
class MeshRenderer;

/// Makes the light on its object waver, as a fire's does.
class Lightflicker final : public Component {
public:
    float minFlickerIntensity = 0.5f;
    float maxFlickerIntensity = 2.5f;
    Ref<Light> mylight;
    float randomintensity = 0; ///< Which row of the noise this light follows.

private:
    void onFirstFrame() override;
    void onFrame() override;
};

/// Slides the picture of the renderer on its object along, so that water flows.
class Wateroffset final : public Component {
public:
    float speed = 0.1f;
    Ref<MeshRenderer> r;

private:
    void onAlive() override;
    void onFrame() override;
};

/// Keeps its object facing another.
class TargetLookAt final : public Component {
public:
    Ref<SceneObject> lookAtObj;

private:
    void onFrame() override;
};

/// Moves a body's renderers to the layer of the camera that should see them.
class SetUpRenderers final : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers;
    int FPV_Renderer_LayerIndex = 12;
    int TPV_Renderer_LOCAL_LayerIndex = 9;
    bool shouldRender = true;

    void SetupRenderer() { moveTo(TPV_Renderer_LOCAL_LayerIndex); }
    void SetupViewWeaponRenderer() { moveTo(FPV_Renderer_LayerIndex); }

private:
    void moveTo(int layer);
};

/// Lets a control change the touch layer's setting for widgets.
class UICompatibility final : public Component {
public:
    void SetCompatibility(int value);
};

// Markers without behaviour.
class DisAppearObjects final : public Component {};
class Set1002 final : public Component {};
class Speed final : public Component {};
class Ball final : public Component {};

} // namespace redoubt
