/*
 * Runs the opening screens: an intro video, a timed loading bar, and a shorter path with a slider.
 * The video routine fades its opacity group to nothing and then sends "StartSplash", which the bar
 * answers by restarting its clock and beginning to fill. The slider path shares no state with
 * these two and moves on by a delayed call.
 */
#include "interface/startup/intro.h"

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/video/video_player.h"

namespace redoubt {

void SplashVideo::onAlive() {
    videoPlayer = object().add<VideoPlayer>();
    audioSource = object().add<AudioSource>();
    videoPlayer->soundTarget = audioSource;
    videoPlayer->clip = videoToPlay;
    videoPlayer->prepare();
}

void SplashVideo::onFirstFrame() {
    _CG = object().get<OpacityGroup>();
    start(playVideo());
}

Routine SplashVideo::playVideo() {
    constexpr int fadeSteps = 25;

    image->picture = videoPlayer->picture();
    videoPlayer->play();
    audioSource->play();
    co_await seconds(1);
    bgImage->object().setActive(false);
    logOldLine("Done Playing Video");
    // One second has passed above, so with a `SplashTime` of 6 this waits the other 5.
    co_await seconds(SplashTime - 1);
    // From full opacity the steps run 1, 0.96, 0.92 and so on to 0: 25 of them, or about 1.25
    // seconds.
    while (_CG->opacity() > 0) {
        // Counted in whole steps, so that rounding cannot leave a sliver for one step more.
        _CG->setOpacity((std::round(_CG->opacity() * fadeSteps) - 1) / fadeSteps);
        co_await seconds(0.05f);
    }
    if (_CBObject) _CBObject->send("StartSplash");
    co_await seconds(0.1f);
    object().setActive(false);
}

void LoadingGameUI::StartSplash() {
    // The clock starts over, so the time that the video took does not count toward `screenTime`.
    startTime = now();
    isShowVideo = false;
}

void LoadingGameUI::onFirstFrame() {
    startTime = now();
    loadingBar->setFill(0);
}

void LoadingGameUI::onFrame() {
    if (isShowVideo) return;
    // Moves a tenth of the way to the latest frame time, so that one long frame barely jerks the
    // bar.
    deltaTime += (frameTime() - deltaTime) * 0.1f;
    // The clock decides when loading ends. The fill is only a smoothed estimate, which is why it
    // is set to 1 afterwards.
    if (now() - startTime < screenTime) {
        loadingBar->setFill(loadingBar->fill() + deltaTime / screenTime);
        return;
    }
    loadingBar->setFill(1);
    if (screenName == "Loading") scenes().load("MainMenuNew");
}

void LoadingGameUI::onMessage(const Message& message) {
    message.answer("StartSplash", *this, &LoadingGameUI::StartSplash);
}

void LoadingGameUI::onDeactivate() {
    if (loadingBar) loadingBar->setFill(0);
}

void SplashSceneLoader::onFirstFrame() {
    if (loadingSlider) loadingSlider->setValue(0.5f);
    callAfter(2, "LoadGame", &SplashSceneLoader::LoadGame);
}

void SplashSceneLoader::LoadGame() {
    if (loadingSlider) loadingSlider->setValue(1);
    if (scenes().active().name() != "MenuPendrath") scenes().load("MenuPendrath");
}

} // namespace redoubt
