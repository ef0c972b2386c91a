/*
 * Turns lost hit points into remains. Breakable looks at its hit points once a frame, so damage
 * acts at the next onFrame, while DamageManager reacts inside the damaging call itself.
 */
#include "weapons/props/breakables.h"

#include "platform/audio/audio.h"
#include "platform/scene/runtime.h"
#include "weapons/projectiles/area_damage.h"

namespace redoubt {

void Breakable::placeCopy(const Template& remains) const {
    if (remains) instantiate(remains, object().position(), object().rotation());
}

void Breakable::onFrame() {
    if (hitpoints > 0) return;
    // Remains come before destroy() because they are placed by this object's position and
    // rotation.
    leaveRemains();
    object().destroy();
}

void crate::leaveRemains() {
    placeCopy(spawnobject);
    pushBodies(object().position(), radius, power);
}

void explosive::leaveRemains() {
    crate::leaveRemains();
    if (explosion) instantiate(explosion, object().position());
}

void DamageManager::ApplyDamage(float damage) {
    if (HP < 0) return;
    if (!HitSound.empty()) audio().playAt(dice().pick(HitSound), object().position());
    HP -= damage;
    if (HP <= 0) Dead();
}

void DamageManager::Dead() {
    if (Effect) instantiate(Effect, object().position(), object().rotation());
    object().destroy();
}

} // namespace redoubt
