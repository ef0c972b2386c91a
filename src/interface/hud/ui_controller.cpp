/*
 * Keeps the battle's panels, labels and bars in step with the game. The current controller id
 * picks both the rig that acts and the panel shown, so a change of rig hides all panels, sets the
 * id and then enables the new one. UpdateAllLabels rereads the wallet, the rig and the grenade
 * count, and is called at the start, after the briefing, and after the store or a gift closes.
 * Delayed calls are cancelled by name, so the strings given on starting and on cancelling must
 * match.
 */
#include "interface/hud/ui_controller.h"

#include "battle/control/game_scene_controller.h"
#include "battle/player/rig_registry.h"
#include "battle/stage/level_organiser.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/control_panel.h"
#include "interface/hud/screen_effects.h"
#include "interface/popups/briefing.h"
#include "interface/popups/message_banner.h"
#include "interface/results/result_screens.h"
#include "platform/core/format.h"
#include "platform/core/saturating.h"
#include "platform/scene/find.h"
#include "platform/ui/text.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

void UIController::onAlive() {
    // Found here because the first frame already needs it for the missile label.
    refAllGameControllers = findFirst<AllGameControllers>();
}

void UIController::onFirstFrame() {
    setTimeScale(1);
    gernadePressTime = now();
    DisabLeAllControls();
    UpdateAllLabels();
    setInitialMissionStats();
}

void UIController::onFrame() {
    constexpr int machineGun = 1;
    // Asks for a shot on every frame while the button is held; isFire changes through "FireDown"
    // and "FireUp".
    if (isFire) refAllGameControllers->fire(machineGun);
}

SceneObject& UIController::currentPanel() const {
    // allControllersUI must follow the order of the controller ids; at() throws for an id without
    // a panel.
    return *allControllersUI.at(refAllGameControllers->getCurrentControllerId());
}

void UIController::ShowWithOutIntroPanel() {
    introPanel->setActive(false);
    withoutIntro->setActive(true);
}

void UIController::ShowDescriptionPanel(std::string text) {
    setTimeScale(1);
    // The text is set while the panel may still be hidden, so it does not appear with an old
    // description.
    descriptionPanel->get<LevelDescriptionPanel>()->setDescription(std::move(text));
    descriptionPanel->setActive(true);
    DisableCurrentControllerUI();
}

void UIController::hideDescriptionpanel() {
    setTimeScale(1);
    // Must come first: it selects the stage's rig, on which currentPanel and the missile label
    // below depend.
    enableMainControls();
    if (const auto enabler = currentPanel().get<JoystickEnabler>()) enabler->enableJoystick();
    hub().gameSceneController->startGame();
    UpdateAllLabels();
    descriptionPanel->setActive(false);
}

void UIController::enableMainControls() {
    DisabLeAllControls();
    introPanel->setActive(false);
    // Switches off all the rigs before the stage's own controllerId is chosen, so a rig left on
    // from earlier does not stay beside it. The level's metadata must be set by now.
    for (const auto& rig : refAllGameControllers->allControllers) rig->object().setActive(false);
    refAllGameControllers->setCurrentControllerId(hub().gameSceneController->currentLevelMeta->controllerId);
    EnableCurrentControllerUI();
}

void UIController::ShowCurrentControllerJoystick(bool show) {
    if (const auto controls = currentPanel().get<PlayerSpecificUIControls>()) controls->showJoystick(show);
    if (refNewWeapon) refNewWeapon->ShowJoystick(show);
}

void UIController::DisabLeAllControls() {
    for (const auto& panel : allControllersUI) panel->setActive(false);
    // A hidden button may never report its release, and onFrame would then go on firing.
    ButtonClicks("FireUp");
}

void UIController::showCompletePopUp() {
    DisabLeAllControls();
    fader->setActive(true);
}

void UIController::ShowLevelCompleteUI() {
    levelCompleteUI->send("MarkComplete");
    showResult(*levelCompleteUI);
}

void UIController::ShowLevelFailedUI() {
    showResult(*levelFailedUI);
    if (const auto screen = levelFailedUI->get<LevelFailedUI>()) screen->setFailedStringAccordingToMode();
}

void UIController::showResult(SceneObject& screen) {
    DisabLeAllControls();
    // Clears what could still show or sound over the result: the message popup, this object's own
    // audio source and the repeating alarm.
    runtimePopUp->object().setActive(false);
    screen.setActive(true);
    if (const auto source = object().get<AudioSource>()) source->stop();
    cancelCalls("playAlertSound");
}

void UIController::hideStore() {
    UpdateAllLabels();
    storeUI->setActive(false);
    setTimeScale(1);
}

void UIController::GiftCB() {
    setTimeScale(1);
    UpdateAllLabels();
}

void UIController::setTime(std::string time, bool) {
    gameTime->setText(std::move(time));
}

void UIController::setHealth(float health) {
    constexpr float low = 20, recovered = 21;
    playerHealthSlider->setFill(health / GameSceneController::fullHealth);
    // Two thresholds stop the flag from flickering: 19 sets it, 20.5 leaves it as it was, and 22
    // clears it.
    if (health < low) healthDown = true;
    if (health > recovered) healthDown = false;
}

void UIController::setArmourHealth(float armour) {
    // The fill is a share of the armour's full strength: 25 points left with an armourVal of 50
    // give 0.5.
    playerArmourSlider->setFill(armour / armourVal);
    // Exactly zero leaves an empty bar up; it goes once the value falls below zero.
    if (armour < 0) hideArmourBar();
}

void UIController::showArmourBar() {
    // The parent is switched so that whatever frames the bar comes and goes with it.
    playerArmourSlider->object().parent()->setActive(true);
    hub().gameSceneController->isArmourSelected = true;
}

void UIController::hideArmourBar() {
    playerArmourSlider->object().parent()->setActive(false);
}

void UIController::setMissionStats(float share) {
    missionStats->setFill(share);
}

void UIController::setMissionStatsCount(int current, int total) {
    levelProgressCount->setText(current);
    LevelProgressTotalCount->setText(format("/  {}", total));
}

void UIController::setInitialMissionStats() {
    setMissionStats(0);
    lvlNumb->setText(format(" #  {}", hub().SelectedLevel));
}

void UIController::UpdateAllLabels() {
    updateAirStrikeCount();
    updateMediPackCount();
    updateLimitedMissileCount();
    updateGernadeCount();
    initialiseUI();
}

void UIController::updateAirStrikeCount() {
    airStrikeCountText->setText(hub().storeManager->GetAirStrikeCount());
}

void UIController::updateMediPackCount() {
    mediPackCount->setText(hub().storeManager->GetMediPackCount());
}

void UIController::updateGernadeCount() {
    // Corrects the stored count itself, not just the label, so later checks start from zero or
    // more.
    gernadesVal = std::max(gernadesVal, 0);
    gernadesCount->setText(gernadesVal);
}

void UIController::updateLimitedMissileCount() {
    // Shows all that can be fired: 2 in the rig's allowance and 3 in stock read as 5. It must be
    // called again after a change of rig, since the allowance belongs to the rig.
    limitedMissilesCountText->setText(
        saturatingAdd(missilesInStock(), refAllGameControllers->getCurrentController()->initialMissileCount));
}

void UIController::initialiseUI() {
    const int armour = hub().storeManager->GetSelectedArmour();
    // With no armour selected the button keeps its state; it is putOnArmour that hides it.
    if (armour != StoreManager::noArmour) playerArmourButton->setActive(true);
    // The bar of an armour that is being worn stays as it is.
    if (hub().gameSceneController->isArmourSelected) return;
    hideArmourBar();
    scaleArmourBar(armour);
}

void UIController::scaleArmourBar(int armour) {
    const std::vector<int>& strengths = hub().storeManager->armourPackItemCount;
    // An index outside the list, such as that of no armour, leaves the former armourVal in place.
    if (armour >= 0 && armour < std::ssize(strengths)) armourVal = float(strengths[armour]);
}

void UIController::showShotTypeText(std::string text) {
    shotTextBadge->object().parent()->setActive(true);
    shotTextBadge->object().get<Text>()->setText(std::move(text));
    // Drops the timer of an earlier text, so a second one shown 0.8 s later stays for its full
    // second and not just 0.2 s.
    cancelCalls("disableShotText");
    callAfter(1, "disableShotText", &UIController::disableShotText);
}

void UIController::disableShotText() {
    shotTextBadge->object().parent()->setActive(false);
}

void UIController::disableBadge() {
    enemyBadge->object().setActive(false);
}

void UIController::ShowDangerAlert() {
    dangerAlert->setActive(true);
    // Sounds at once and then every 3.5 seconds, until HideDangerAlert or a result screen cancels
    // it by this name.
    callRepeating(0, 3.5f, "playAlertSound", &UIController::playAlertSound);
}

void UIController::HideDangerAlert() {
    dangerAlert->setActive(false);
    cancelCalls("playAlertSound");
}

void UIController::playAlertSound() {
    if (hub().soundController) hub().soundController->PlayAnimalAlert();
}

void UIController::showDamageEffect() {
    playerDamageEffect->Showeffect();
}

void UIController::showBloodEffect() {
    playerBloodEffect->Showeffect();
}

void UIController::AlertBullets(bool alert) {
    constexpr int lowAmmunitionVoice = 8;
    AddBulletsBtn->setActive(alert);
    // Spoken when the alert is raised, not when it is cleared, while the button follows both.
    if (alert && hub().soundController) hub().soundController->playVoice(lowAmmunitionVoice);
}

void UIController::ShowRunTimePopup(int id) {
    // The content is set before the popup is activated, so it does not open on the previous
    // message.
    runtimePopUp->showPopUp(id);
    runtimePopUp->object().setActive(true);
}

void UIController::ShowRunTimePopup(std::string message) {
    runtimePopUp->showPopUp(std::move(message));
    runtimePopUp->object().setActive(true);
}

void UIController::ShowRunTimePopup(std::string message, SceneObject& sender) {
    runtimePopUp->showPopUp(std::move(message), sender);
    runtimePopUp->object().setActive(true);
}

} // namespace redoubt
