#include "battle/player/walker_look.h"

#include <algorithm>

#include "platform/input/input.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

float WalkerLook::turnOn(std::string_view axis, bool aiming) const {
    return input().axis(axis) * (aiming ? aimSens : normalSens) * smooth * frameTime() * speed;
}

void playerrotate::onFrame() {
    const Ref<weaponselector> inventory = object().get<weaponselector>();
    const float turn = turnOn("Mouse X", inventory && inventory->isZoomed);
    // Reading the angle back is not exact, so a walker that is not turning is left alone.
    if (turn != 0) object().setLocalAngles({0, object().localAngles().y + turn, 0});
}

void camerarotate::onFrame() {
    rotationY = std::clamp(rotationY + turnOn("Mouse Y", input().buttonHeld("Aim")), minimumY, maximumY);
    object().setLocalAngles({-rotationY, object().localAngles().y, 0});
}

} // namespace redoubt
