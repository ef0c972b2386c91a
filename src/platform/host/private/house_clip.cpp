/*
 * Covers the screen with a video, a progress bar and a skip button, and moves the video on by the
 * time given to `advance`. The owner calls that once a frame and drops the clip when the answer is
 * no longer `playing`.
 */
#include "platform/host/private/house_clip.h"

#include <algorithm>

#include "platform/input/input.h"

namespace redoubt {

HouseClip::HouseClip() {
    SceneObject& stage = Overlay::addImage(overlay_.root(), inset(), rgb(0x000000)).object();
    Image& film = Overlay::addImage(stage, inset(), Color(1));
    film.picture = interlude_.video().picture();
    film.keepsShape = true;

    progress_ = Overlay::addImage(stage, alongBottom(6), Overlay::words);
    progress_->setFill(0);

    Image& skip = Overlay::addImage(stage, at(anchor::topRight, {-24, -24}, {280, 44}), Overlay::paper);
    Overlay::addText(skip.object(), inset(12, 0, 12, 0), "Skip without the reward",
                     {.size = 18, .color = Overlay::words});
    skipButton_ = skip.widget();
}

HouseClip::State HouseClip::advance(float seconds) {
    // Tested before time moves on, so a press in the frame that would finish the clip still counts
    // as a skip.
    if (isSkipPressed()) return State::skipped;
    interlude_.advance(seconds);
    const Video& video = interlude_.video();
    // 6 seconds of a 30-second clip fill 0.2 of the bar.
    progress_->setFill(video.elapsed() / video.length());
    return video.isFinished() ? State::watched : State::playing;
}

bool HouseClip::isSkipPressed() const {
    const WidgetFrame button = skipButton_->frame();
    const auto tapsButton = [&](const Touch& touch) {
        // A finger that slides onto the button from elsewhere does not skip.
        return touch.phase == TouchPhase::Began && button.contains(touch.position);
    };
    return input().keyPressed(Key::Escape) || std::ranges::any_of(input().touches(), tapsButton) ||
           (input().keyPressed(Key::MouseLeft) && button.contains(input().pointerPosition()));
}

} // namespace redoubt
