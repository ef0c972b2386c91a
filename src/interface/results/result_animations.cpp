/*
 * Plays the timed animations of the result screens. On a win, PlayAnimation brings in the bars,
 * whose arrival sets off the badge, then the stars; meanwhile the routine waits by its own clock,
 * and PlayReverseAnimation clears the view and sends the message that starts the reward rows. The
 * two chains do not wait for each other, so a change to one duration must be checked against the
 * other. The rest lights button particles and turns a model.
 */
#include "interface/results/result_animations.h"

#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "interface/hud/stepped_fade.h"
#include "platform/core/log.h"
#include "platform/ui/tween.h"

namespace redoubt {

// Taken before anything moves, because the way back and onDeactivate both return to these values.
void CompleteAnimationController::onAlive() {
    bottomDefaultPos = bottom->position;
    TopBarDefaultPos = top->position;
    badgeScaleDefault = badge->object().localScale();
}

void CompleteAnimationController::onActivate() {
    middleBg->setOpacity(0);
    bg->setOpacity(0);
    start(PlayAnimation());
}

void CompleteAnimationController::onDeactivate() {
    if (!bottom || !top || !badge) return;
    bottom->position = bottomDefaultPos;
    top->position = TopBarDefaultPos;
    badge->object().setLocalScale(badgeScaleDefault);
}

Routine CompleteAnimationController::PlayAnimation() {
    playClip(0);
    // The separate calls let both bars move at the same time, while the tweens within one list
    // follow each other.
    playTweens(*this, {tween::moveY(*top, 240, 0.8f).then([this] { showBadge(); })});
    playTweens(*this, {tween::moveY(*bottom, -240, 0.8f).then([this] { textDesc->object().setActive(true); })});
    co_await seconds(1);
    co_await fadeInSteps(middleBg, 0.1f, 0.04f);
    setTimeScale(1);
    co_await seconds(1);
    co_await PlayReverseAnimation();
}

void CompleteAnimationController::showBadge() {
    badge->object().setActive(true);
    playClip(1);
    playTweens(*this, {tween::scale(badge->object(), 1, 0.8f, Ease::outBounce).then([this] { PlayStars(); })});
}

// Each star is made visible just before it grows. Counted from the call, the first appears at 0
// and grows from 0.4 seconds, the second appears at 0.8 and the third at 1.2, and all are done at
// 1.6.
void CompleteAnimationController::PlayStars() {
    const auto grow = [this](int star, Ease ease) { return tween::scale(stars[star]->object(), 1, 0.4f, ease); };
    showStar(0);
    playTweens(*this, {tween::pause(0.4f), grow(0, Ease::inBounce).then([this] { showStar(1); }),
                       grow(1, Ease::linear).then([this] { showStar(2); }), grow(2, Ease::linear)});
}

void CompleteAnimationController::showStar(int index) {
    PlayStarSound();
    stars[index]->object().setActive(true);
}

Routine CompleteAnimationController::PlayReverseAnimation() {
    // The stars end about 3.2 seconds after the start: 0.8 for the bars, 0.8 for the badge and 1.6
    // for themselves. This wait ends after 4.6 seconds plus a fade, so they are finished by then.
    co_await seconds(2.6f);
    textDesc->object().setActive(false);
    playTweens(*this, {tween::moveY(*top, TopBarDefaultPos.y, 1)});
    playTweens(*this, {tween::moveY(*bottom, bottomDefaultPos.y, 1)});
    setTimeScale(1);
    co_await seconds(0.5f);
    playTweens(*this, {tween::moveY(*badge, 250, 0.6f)});
    // Started without waiting, so the background fades in while the middle one fades out.
    start(PlayBgAlpha());
    middleBg->setOpacity(1);
    co_await fadeInSteps(middleBg, -0.12f, 0.02f);
    co_await seconds(0.2f);
    SetCallBack();
}

Routine CompleteAnimationController::PlayBgAlpha() {
    return fadeInSteps(bg, 0.1f, 0.04f);
}

void CompleteAnimationController::PlayStarSound() {
    if (hub().soundController) hub().soundController->PlayCollectStar();
}

void CompleteAnimationController::playClip(int index) {
    if (completeClips[index] && hub().soundController) hub().soundController->PlayGivenSound(completeClips[index]);
}

void CompleteAnimationController::SetCallBack() {
    callBackRoot->send("PlayAnimation");
}

Routine LevelCompleteUIAnimation::showParticles() {
    co_await seconds(0.2f);
    // Read only after the first wait, so a value set just after activation still counts. With 1,
    // the particles light at about 1.7 and 1.81 seconds.
    if (animation_value != 1) co_return;
    co_await seconds(1.5f);
    particles[0]->setActive(true);
    co_await seconds(0.11f);
    particles[1]->setActive(true);
}

void LevelCompleteUIAnimation::onDeactivate() {
    if (const auto animation = LvlPanel ? LvlPanel->get<LevelCompleteUIAnimation>() : nullptr)
        animation->setEnabled(false);
}

void AnimationController::PlayWinAnimation() {
    can_move = true;
    logOldLine("function called");
}

void AnimationController::onFrame() {
    constexpr float degreesPerSecond = 180;
    if (!can_move) return;
    const float angle = player->localAngles().y;
    // Going by the angle difference takes the short way round. From 200 towards -130, which is the
    // same direction as 230, the model turns 30 degrees forward, by at most 3.6 in a frame of 0.02
    // seconds.
    player->setLocalAngles(
        {0, moveTowards(angle, angle + angleDifference(angle, target), degreesPerSecond * frameTime()), 0});
}

} // namespace redoubt
