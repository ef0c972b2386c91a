#pragma once

#include "platform/scene/scene_object.h"

// Controls for scenes in which a developer looks at one thing.
namespace redoubt {

class Text;

/// Tilts a model by a slider's value.
class SliderControl final : public Component {
public:
    Ref<SceneObject> obj;
    float sliderValue = 0;

    void OnValueChanged(float val);
};

/// Shows the smoothed frame time and rate.
class FPSShow final : public Component {
public:
    Ref<Text> textLbl;

private:
    void onFrame() override;

    float deltaTime = 0;
};

/// Shows the result panels one by one.
class DemoSceneAnimations final : public Component {
public:
    Ref<SceneObject> LevelComplete;
    Ref<SceneObject> objective;
    Ref<SceneObject> gift;

    void OnButtonClick(std::string_view doAction);
};

} // namespace redoubt
