#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace redoubt {

class Camera;

/// Brings in the battle's camera when the intro ends.
class CrossFade final : public Component {
public:
    Ref<Camera> camera2;

    void DoFade();

private:
    void onFrame() override;
    void onMessage(const Message& message) override;
};

/// Cuts from one camera to another, and then has its object fade in.
class CameraSwitch final : public Component {
public:
    Ref<Camera> cam1;
    Ref<Camera> cam2;

    void switch2Cam2();

private:
    void onFirstFrame() override;
    void onMessage(const Message& message) override;
    void startMission();
};

/// Covers the screen with a picture and slowly clears it.
class Fade final : public Component {
public:
    Picture fadeOutTexture;
    /// Opacity a second.
    float fadeSpeed = 0;
    int drawDepth = -1000;
    float alpha = 1;
    int fadeDir = -1;
    bool isFade = false;

    void FadeIN();
    void FadeIn() { fadeDir = -1; }
    void FadeOut() { fadeDir = 1; }

private:
    void onGui() override;
    void onMessage(const Message& message) override;
    void fadeVale();
};

} // namespace redoubt
