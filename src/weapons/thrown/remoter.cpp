/*
 * Places a bomb on one press and detonates it on a later one. placebomb() spends the round and
 * starts setbomb(), which sets bombready halfway through act()'s choice between placing and
 * firing; setfire() clears it and reloads if ammo is left.
 */
#include "weapons/thrown/remoter.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "weapons/projectiles/explosives.h"

namespace redoubt {
namespace {

constexpr float reach = 3;

} // namespace

void remoter::draw() {
    shareReserve();
    handbomb->setActive(currentammo > 0);
    bombready = false;
    LoadedWeapon::draw();
}

void remoter::abandon() {
    LoadedWeapon::abandon();
    placing_ = false;
}

void remoter::startInterludes() {
    if (isReloadRequested()) reload();
    startInterludesWhenIdle();
}

void remoter::act() {
    const bool triggerPulled = isControlActive("Fire1");
    // The same trigger does both jobs, and bombready alone chooses between them.
    if (triggerPulled) bombready ? fire() : placebomb();
    if (ammo < 1) {
        canreload = !triggerPulled;
        if (triggerPulled) clickEmpty();
    } else if (currentammo < 1 && !bombready && !placing_ && !isBusy()) {
        reload();
    }
}

void remoter::placebomb() {
    if (isBusy() || placing_ || currentammo < 1) return;
    start(setbomb(placeAnim.length()));
    playFireSound(placeSound);
    myanimation->play(placeAnim);
    --currentammo;
}

Routine remoter::setbomb(float waitTime) {
    placing_ = true;
    co_await seconds(0.5f * waitTime);
    handbomb->setActive(false);
    bombInstance = instantiate(bombprefab, bombposition->position(), bombposition->rotation());
    stickBomb();
    co_await seconds(0.5f * waitTime);
    placing_ = false;
    bombready = true;
}

void remoter::stickBomb() {
    // The ray starts at the weapon but runs along the camera's view. If it hits nothing within
    // reach, the bomb keeps its body and stays under physics.
    const std::optional<RayHit> hit = raycast({object().position(), maincamera->object().forward()}, reach, mask);
    if (!hit) return;
    // The body goes at once, before the bomb is attached, so that physics cannot pull it off the
    // surface.
    bombInstance->get<RigidBody>()->destroyNow();
    bombInstance->setParent(hit->object.get());
    bombInstance->place(hit->point, lookRotation(hit->normal));
}

void remoter::fire() {
    if (!isBusy()) start(setfire());
}

Routine remoter::setfire() {
    // The bomb may be gone already; the press then still plays its clip and clears bombready.
    if (bombInstance) bombInstance->get<remotebomb>()->detonate();
    playFireSound(fireSound);
    myanimation->play(fireAnim);
    bombready = false;
    co_await seconds(fireAnim.length());
    if (ammo > 0) reload();
}

void remoter::reload() {
    if (!canreload || isreloading) return;
    handbomb->setActive(true);
    start(setreload(readyAnim.length()));
    playSound(reloadSound);
    myanimation->play(readyAnim);
}

} // namespace redoubt
