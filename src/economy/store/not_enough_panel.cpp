/*
 * Animates the panel for a player who cannot pay, and handles the closing of two related windows.
 * On opening, two bars slide in together; the end of the bottom one's slide calls `arrive`, which
 * shows the close button and shakes the video button. Closing undoes this, so that the next
 * opening can play it again.
 */
#include "economy/store/not_enough_panel.h"

#include <cmath>
#include <numbers>

#include "economy/adverts/host_bridge.h"
#include "economy/store/store_screen.h"
#include "platform/input/input.h"
#include "platform/ui/tween.h"

namespace redoubt {

namespace {

constexpr float slideSeconds = 1;
constexpr float punchSeconds = 1.2f;
constexpr float punchSwings = 6;

/// Swings an object's scale about its own, by `strength` at first and then less and less.
Tween punch(SceneObject& object, Vec3 strength) {
    return {.seconds = punchSeconds, .begin = [target = Ref(object), strength] {
                // The outer function reads the resting scale when the tween begins, and the inner
                // one is run with the progress.
                return [target, strength, rest = target->localScale()](float progress) {
                    // The sine makes six half swings, alternately above and below the resting
                    // scale. At progress 1 the fading factor is 0, so the object ends at the scale
                    // it started from.
                    const float swing = std::sin(progress * punchSwings * std::numbers::pi_v<float>);
                    target->setLocalScale(rest + strength * swing * std::pow(1 - progress, 3.0f));
                };
            }};
}

} // namespace

// The panel also opens over a frozen battle, so it moves in real time.
void NotEnoughCreditUI::onActivate() {
    // The places must be read before the slides move the bars, because `onDeactivate` puts them
    // back from these fields.
    leftBarDefaultPos = leftBar->position;
    bottomBarDefault = bottomBar->position;
    playTweens(*this, {tween::moveX(*leftBar, leftBarX, slideSeconds, Ease::inQuad)}, TweenClock::real);
    playTweens(*this,
               {tween::moveY(*bottomBar, bottomBarY, slideSeconds, Ease::inOutBounce).then([this] { arrive(); })},
               TweenClock::real);
}

void NotEnoughCreditUI::arrive() {
    crossBtn->object().setActive(true);
    playTweens(*this, {punch(videoBtn->object(), crossBtn->object().localScale())}, TweenClock::real);
}

void NotEnoughCreditUI::onDeactivate() {
    crossBtn->object().setActive(false);
    leftBar->position = leftBarDefaultPos;
    bottomBar->position = bottomBarDefault;
}

void NotEnoughCreditUI::WatchVideo() {
    Android_Vantor_Ads::showVideo(Android_Vantor_Ads::freeCash);
}

void NotEnoughCoinsUI::okPressed() {
    storeScreen->BackClicked();
}

void NotEnoughCoinsUI::onDeactivate() {
    if (rewardWindow) rewardWindow->setActive(false);
    // `UpdateUI` reads the counts through the store's manager, so both references have to be set.
    if (storeScreen && storeScreen->refStoreManager) storeScreen->UpdateUI();
}

void WatchAdScript::onFrame() {
    if (input().keyPressed(Key::Escape)) DisableMe();
}

} // namespace redoubt
