#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace redoubt {

class AudioSource;
class Image;
class OpacityGroup;
class Slider;
class VideoPlayer;

/// Plays the intro video over the loading screen, fades it out, and then sends "StartSplash".
class SplashVideo final : public Component {
public:
    Ref<Image> image;
    std::string videoToPlay;
    /// Covers the loading screen until the video has got going.
    Ref<Image> bgImage;
    /// From the start of the video to the start of the fade.
    float SplashTime = 6;
    Ref<SceneObject> _CBObject;

private:
    void onAlive() override;
    void onFirstFrame() override;
    Routine playVideo();

    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;
    Ref<OpacityGroup> _CG;
};

/// A bar that fills in a fixed time, and then opens the menu.
class LoadingGameUI final : public Component {
public:
    Ref<Image> loadingBar;
    /// Only "Loading" opens the menu.
    std::string screenName = "Loading";
    float screenTime = 10;
    /// Holds the bar until "StartSplash".
    bool isShowVideo = false;

    void StartSplash();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;
    void onDeactivate() override;

    float deltaTime = 0;
    float startTime = 0;
};

/// A simpler way in, which opens the scene "MenuPendrath" after two seconds.
class SplashSceneLoader final : public Component {
public:
    Ref<Slider> loadingSlider;

    void LoadGame();

private:
    void onFirstFrame() override;
};

} // namespace redoubt
