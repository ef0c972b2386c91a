/*
 * Connects small panel parts to the weapons and the camera. The parts that need a weapon component
 * look for it on their first frame, and since the search may find nothing, most uses test the
 * reference first.
 */
#include "interface/hud/control_panel.h"

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/ui/text.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

void AimAlert::onStep() {
    const Ref<Camera> main = Camera::main();
    if (!main) return;
    const auto hit = raycast((lookingCam ? lookingCam : main)->screenRay(aim->widget().screenCentre()));
    // The tag may sit on the struck collider's own object or on the root of its hierarchy, so both
    // are tried.
    const bool onEnemy =
        hit && (hit->collider->object().hasTag("Enemy") || hit->collider->object().root().hasTag("Enemy"));
    aim->color = onEnemy ? rgb(0xff0000) : rgb(0xffffff);
}

void AutoFireUIHandler::onFirstFrame() {
    // A firer assigned beforehand wins over the search.
    if (!rayCastFirer) rayCastFirer = findFirst<raycastfire>();
    showState();
}

void AutoFireUIHandler::BtnPressed() {
    rayCastFirer->AutoFirePressed();
    showState();
}

void AutoFireUIHandler::showState() {
    // Reads the firer's flag afresh, so the picture follows what AutoFirePressed really did.
    if (rayCastFirer) image->picture = sprites[rayCastFirer->autoFire ? 0 : 1];
}

void PlayerSpecificUIControls::showJoystick(bool show) {
    if (!joystick) return;
    joystick->setActive(show);
    if (blocker) blocker->setActive(show);
}

void NewFPSWeaponsUIController::onFirstFrame() {
    wSelector = findFirst<weaponselector>();
    if (!wSelector) logOldLine("wSelector not found");
}

void NewFPSWeaponsUIController::ShowJoystick(bool show) {
    if (joystick) joystick->setActive(show);
}

void NewFPSWeaponsUIController::AddAmoos() {
    if (!wSelector) return logOldLine("wSelector not found");
    wSelector->AddWeaponAmmos(ammoCount);
}

bool NewFPSWeaponsUIController::isReserveSpent() const {
    // False also when there is no selector or the reserve is not known yet, so "not spent" does
    // not prove that rounds remain.
    return wSelector && wSelector->knowsCurrentReserve() && wSelector->currentReserve() == 0;
}

void SliderText::SetText(float value) {
    object().get<Text>()->setText(format("{:.2f}", value));
}

} // namespace redoubt
