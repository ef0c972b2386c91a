/*
 * Separates the shot from the pump that follows it, so that setfire waits out the fire clip before
 * cycling the gun. Subclasses replace the pump or the reload: the shotgun loads in a loop of
 * single shells, and the sniper follows its magazine change with a bolt cycle.
 */
#include "weapons/guns/pump_guns.h"

namespace redoubt {

Routine PumpGun::setfire() {
    kick();
    discharge(1);
    // Read after the shot: once the clip is empty, the gun stays unpumped unless its kind asks for
    // the pump.
    if (currentammo <= 0 && !pumpsAfterLastRound()) co_return;
    co_await seconds(fireAnim.length());
    pump();
}

void PumpGun::pump() {
    playSound(pumpSound);
    myanimation->play(pumpAnim);
    ejectshell(shellejectdelay);
}

void shotgun::draw() {
    handshell->setActive(false);
    PumpGun::draw();
}

Routine shotgun::loadShells() {
    setReloading(true);
    myanimation->play(toreloadAnim);
    co_await seconds(toreloadAnim.length());

    // Both counts are read anew for each shell. With 6 of 8 in the clip and 1 in reserve, one
    // shell goes in and the loop ends at 7.
    while (currentammo < clipSize && ammo > 0) {
        myanimation->play(reloadonceAnim);
        playSound(reloadonceSound);
        handshell->setActive(true);
        co_await seconds(0.4f * reloadonceAnim.length());
        // Moves one round as the hand's shell vanishes, so a reload dropped midway keeps the
        // shells already loaded.
        load(1);
        handshell->setActive(false);
        co_await seconds(0.6f * reloadonceAnim.length());
    }

    playSound(reloadlastSound);
    myanimation->play(reloadlastAnim);
    ejectshell(1.5f * shellejectdelay);
    co_await seconds(reloadlastAnim.length());
    setReloading(false);
}

void sniper::pump() {
    myanimation->play(ejectshellAnim);
    playSound(readySound);
    ejectshell(0.5f * shellejectdelay);
}

void sniper::startReload() {
    start(changeMagazine());
    start(deactivateShell(0.5f * reloadAnim.length()));
}

Routine sniper::changeMagazine() {
    setReloading(true);
    canaim = true;
    playSound(reloadSound);
    playClip(reloadAnim, 1.5f);
    // The waits go by the clip's plain length, not its speed. For a 3 s clip the refill comes at
    // 0.6 s and the bolt at 1.5 s, although at speed 1.5 the clip would run for 2 s.
    co_await seconds(0.2f * reloadAnim.length());
    refill();
    co_await seconds(0.3f * reloadAnim.length());
    playSound(readySound);
    // The bolt keeps this speed from now on.
    playClip(ejectshellAnim, 2);
    // At double speed a quarter of the length is half the bolt's motion, so the lock ends before
    // the clip does.
    co_await seconds(0.25f * ejectshellAnim.length());
    setReloading(false);
}

} // namespace redoubt
