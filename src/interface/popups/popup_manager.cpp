/*
 * Shows pop-up bars, and creates windows and floating messages from templates. A bar's round
 * begins in ShowPopUp, which hands the record to setBase and only then activates the bar, since
 * activation reads the record to start the slide and the closing timer. The timer or a button
 * leads to disableSelf, which slides the bar out and deactivates it a second later; deactivation
 * then drops the record. Windows and messages are created inactive, filled in, and activated last.
 */
#include "interface/popups/popup_manager.h"

#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace redoubt {
namespace {

// Empty words hide the text's object and leave its old text in place; other words show it again.
void showIfAny(Text& text, const std::string& words) {
    text.object().setActive(!words.empty());
    if (!words.empty()) text.setText(words);
}

// The object stays inactive so that the caller can place or fill it before its activation code
// runs. Keeping the local place leaves the template's own offset to count from the new parent.
SceneObject& createInactive(std::string_view path, SceneObject& parent) {
    SceneObject& object = instantiateInactive(findTemplate(path));
    object.setParent(&parent, SceneObject::Keep::localPlace);
    return object;
}

} // namespace

void PopUpBaseUI::setBase(PopUpBase record) {
    refPopUpBase = std::move(record);
    showIfAny(*title, refPopUpBase->title);
    showIfAny(*description, refPopUpBase->description);
    if (cancelBtn) cancelBtn->setActive(refPopUpBase->isCancelBtn);
}

// The callback hears of every button, but only "Ok" and "Cancel" close the bar.
void PopUpBaseUI::ButtonAction(std::string_view button) {
    if (refPopUpBase && refPopUpBase->callback) refPopUpBase->callback(button);
    if (button == "Ok" || button == "Cancel") disableSelf();
}

// The bar must stay active while it slides back, so Disable follows after a second instead of at
// once.
void PopUpBaseUI::disableSelf() {
    if (tween) tween->playBackward();
    callAfter(1, "Disable", &PopUpBaseUI::Disable);
}

void PopUpBaseUI::onActivate() {
    if (tween) tween->playForward();
    if (!refPopUpBase || refPopUpBase->screenStayTime <= 0) return;
    // A close still pending from an earlier start would cut this showing short.
    cancelCalls("disableSelf");
    callAfter(refPopUpBase->screenStayTime, "disableSelf", &PopUpBaseUI::disableSelf);
}

void PopUpBaseUI::onDeactivate() {
    refPopUpBase.reset();
    if (title) title->setText("");
    if (description) description->setText("");
}

void UIPopUpManager::onAlive() {
    hub().uiPopUpManager = *this;
}

void UIPopUpManager::ShowPopUp(std::string_view name, PopUpBase record) {
    record.callback = [](std::string_view control) { logOldLine("Action{}", control); };
    if (name == "Pause" || name == "LevelComplete") return setTimeScale(0);

    // An unknown name gives no bar, and the call then ends without showing anything.
    const Ref<SceneObject> bar = name == "SmallPopUp"    ? smallPopUpBar
                                 : name == "MediumPopUp" ? mediumPopUpBar
                                 : name == "LargePopUp"  ? largePopUpBar
                                                         : nullptr;
    const Ref<PopUpBaseUI> popup = bar ? bar->get<PopUpBaseUI>() : nullptr;
    if (!popup) return;
    popup->setBase(std::move(record));
    bar->setActive(true);
}

SceneObject& UIPopUpManager::InitAndGetRewardPopup() {
    logOldLine(" in init popup");
    return openWindow("CongratsScreen", object());
}

SceneObject& UIPopUpManager::InitNotEnoughCashPopUp() {
    return openWindow("NotEnoughCashUI", object());
}

SceneObject& UIPopUpManager::NotEnoughText(std::string desc) {
    return showFloatingMessage(std::move(desc), object());
}

SceneObject& openWindow(std::string_view path, SceneObject& parent) {
    SceneObject& window = createInactive(path, parent);
    window.getOrAdd<Widget>().place(inset());
    window.setActive(true);
    return window;
}

SceneObject& showFloatingMessage(std::string text, SceneObject& parent) {
    SceneObject& message = createInactive("NotEnoughAnimatedText", parent);
    message.get<AnimatedText>()->setText(std::move(text));
    message.setActive(true);
    return message;
}

void AnimatedText::setText(std::string text) {
    desc->setText(std::move(text));
}

// The rise starts from wherever the widget stands on activation, so the parent must be set before.
// From a height of 0 it climbs to 80 in 0.8 seconds, and the object is destroyed after the same
// time.
void AnimatedText::onActivate() {
    constexpr float life = 0.8f, rise = 80;
    object().destroyAfter(life);
    Widget& widget = *object().get<Widget>();
    playTweens(*this, {tween::moveY(widget, widget.position.y + rise, life)});
}

void CongratsUIController::SetData(std::string newTitle, std::string newDesc) {
    title->setText(std::move(newTitle));
    desc->setText(std::move(newDesc));
}

} // namespace redoubt
