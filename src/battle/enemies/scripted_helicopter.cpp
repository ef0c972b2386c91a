/*
 * The helicopter appears at a random origin and waits. "heli_canStart" schedules firing from the
 * fifth second, a faster round from the eighth and the chase from the tenth, when canUpdate lets
 * onFrame move it.
 */
#include "battle/enemies/scripted_helicopter.h"

#include "battle/enemies/mounted_weapons.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void HeliAI::onFirstFrame() {
    object().setPosition(dice().pick(heli_origin)->position());
}

void HeliAI::onMessage(const Message& message) {
    message.answer("heli_canStart", *this, &HeliAI::heli_canStart);
    message.answer("destroyTank", *this, &HeliAI::destroyTank);
}

void HeliAI::heli_canStart() {
    callRepeating(5, 1, "heliFire", &HeliAI::heliFire);
    callRepeating(8, 0.5f, "heliFire", &HeliAI::heliFire);
    callAfter(10, "canChase", &HeliAI::canChase);
}

void HeliAI::onFrame() {
    constexpr float approachRate = 0.1f;
    if (!canUpdate) return;
    // The destination is drawn anew every frame, so with several it drifts toward somewhere among
    // them. It covers about a tenth of the remaining distance per second.
    object().setPosition(lerp(object().position(), dice().pick(heli_dest)->position(), frameTime() * approachRate));
    if (const auto player = findByTag("Player")) object().lookAt(player->position());
}

void HeliAI::heliFire() {
    object().get<HeliWeaponsController>()->helimachineFiring();
}

void HeliAI::destroyTank() {
    object().destroy();
}

} // namespace redoubt
