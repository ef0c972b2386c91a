/*
 * Shows short messages in a banner during a battle, and holds the zones that set things off when
 * the player walks in. A plain message closes by timer, while a confirmation stops time until
 * OnClick sends "EventreceiverCB" to the object that asked. PopUpPoints answers that message, so
 * the name has to match on both sides.
 */
#include "interface/popups/message_banner.h"

#include "battle/player/rig_movement.h"
#include "interface/hud/ui_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace redoubt {

void RunTimePopHandler::onAlive() {
    restingPosition_ = topBar->position;
}

void RunTimePopHandler::onActivate() {
    // In real time, since a confirmation opens with the battle held still.
    const auto showText = [this] { text->object().setActive(true); };
    playTweens(*this, {tween::moveY(*topBar, -125, 0.6f, Ease::outBounce).then(showText)}, TweenClock::real);
}

void RunTimePopHandler::onDeactivate() {
    if (text) text->object().setActive(false);
    if (topBar) topBar->position = restingPosition_;
}

// Cancels closings still pending from the previous message, which would otherwise cut the new one
// short. The names must match those given to callAfter.
void RunTimePopHandler::reset(bool withButton) {
    btn->setActive(withButton);
    cancelCalls("disablePopup");
    cancelCalls("Disable");
}

// Messages 1 and 2 set no timer and stay up; 3 starts closing after 1.2 seconds and is gone a
// second later.
void RunTimePopHandler::showPopUp(int popUpId) {
    reset(false);
    if (popUpId == 1 && !winStrings.empty()) text->setText(dice().pick(winStrings));
    if (popUpId == 2) text->setText("You are Dead!!!");
    if (popUpId == 3) {
        text->setText("weldone larkay!!!");
        callAfter(1.2f, "disablePopup", &RunTimePopHandler::disablePopup);
    }
}

void RunTimePopHandler::showPopUp(std::string message) {
    reset(false);
    text->setText(std::move(message));
    callAfter(2.2f, "disablePopup", &RunTimePopHandler::disablePopup);
}

void RunTimePopHandler::showPopUp(std::string message, SceneObject& sender) {
    reset(true);
    text->setText(std::move(message));
    sendingObj = sender;
    setTimeScale(0);
}

void RunTimePopHandler::disablePopup() {
    // Lets time run again, which a confirmation had stopped; for other messages this changes
    // nothing they set.
    setTimeScale(1);
    callAfter(1, "Disable", &RunTimePopHandler::Disable);
}

void RunTimePopHandler::Disable() {
    object().setActive(false);
    btn->setActive(false);
}

void RunTimePopHandler::OnClick() {
    // Emptied as it is read, so another click during the closing second sends nothing.
    if (const auto sender = std::exchange(sendingObj, {})) sender->send("EventreceiverCB");
    disablePopup();
}

void PlayerZone::onTriggerEnter(Collider& other) {
    if (isCrossed || !(other.object().hasTag("Player") || other.object().get<PlayerEventListener>())) return;
    // A zone works once; later entries stop at the check above.
    isCrossed = true;
    cross();
}

void PopUpPoints::cross() {
    constexpr int praise = 3;
    UIController& display = *findFirst<UIController>();
    // A confirmation takes precedence, even with an empty msg; otherwise an empty msg falls back
    // to message 3.
    if (isEventBased) return display.ShowRunTimePopup(msg, object());
    if (msg.empty()) return display.ShowRunTimePopup(praise);
    display.ShowRunTimePopup(msg);
}

void PopUpPoints::EventreceiverCB() {
    if (id_ >= 1 && id_ <= 3) findFirst<UIController>()->WeaponSwitcher(id_);
}

void PopUpPoints::onMessage(const Message& message) {
    message.answer("EventreceiverCB", *this, &PopUpPoints::EventreceiverCB);
}

void ObjectEnabler::cross() {
    for (const auto& shown : objToShow) shown->setActive(true);
}

} // namespace redoubt
