#include "weapons/guns/chamber_guns.h"

#include <algorithm>

#include "platform/core/saturating.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

/// The revolver's chambers, counted from 0, in the order in which they are filled.
constexpr int fillOrder[revolver::chambers] = {4, 5, 2, 3, 1, 0};

} // namespace

void revolver::draw() {
    // A stage or a pick-up may ask for a larger clip than there are chambers. The rounds that do not fit go back to
    // the reserve, once the gun has learnt what that holds.
    clipSize = std::min(clipSize, chambers);
    const int spare = std::max(currentammo - chambers, 0);
    currentammo -= spare;
    RayGun::draw();
    if (spare == 0) return;
    ammo = saturatingAdd(ammo, spare);
    inventory->UpdateCurrentWeaponAmmo(ammo);
}

void revolver::shoot() {
    kick();
    discharge(fireAnimSpeed);
}

Routine revolver::loadChambers() {
    setReloading(true);
    playSound(toreloadSound);
    myanimation->play(toreloadAnim);
    co_await seconds(0.6f * toreloadAnim.length());
    start(dropSpentCases());
    showRounds(currentammo);
    co_await seconds(0.4f * toreloadAnim.length());

    while (currentammo < std::min(clipSize, chambers) && ammo > 0) {
        const AnimationClip clip = reloadBAnims[fillOrder[currentammo]];
        playSound(reloadonceSound);
        myanimation->play(clip);
        showRounds(currentammo + 1);
        co_await seconds(clip.length());
        load(1);
    }

    playSound(reloadlastSound);
    myanimation->play(reloadlastAnim);
    co_await seconds(reloadlastAnim.length());
    setReloading(false);
}

void revolver::showRounds(int count) {
    for (int i = 0; i < chambers; ++i) bullets[fillOrder[i]]->setActive(i < count);
}

void Thumper::shoot() {
    const bool lastRound = currentammo == 1;
    muzzle = lastRound ? muzzleRight : muzzleLeft;
    muzzlesmoke = lastRound ? muzzlesmokeright : muzzlesmokeleft;
    kick();
    discharge(fireAnimSpeed);
}

void Thumper::startReload() {
    const bool both = currentammo <= 0;
    const AnimationClip& clip = both ? reloadAnim : reload2Anim;
    start(dropSpentCases());
    playSound(both ? reloadSound : reload2Sound);
    myanimation->play(clip);
    start(loadBarrels(clip.length(), both));
}

Routine Thumper::loadBarrels(float duration, bool both) {
    // A clip of one would otherwise load nothing, and reload for ever.
    const int perBarrel = std::max(clipSize / 2, 1);
    setReloading(true);
    co_await seconds(0.5f * duration);
    load(std::min(perBarrel, clipSize - currentammo));
    if (both) {
        co_await seconds(0.2f * duration);
        load(std::min(perBarrel, clipSize - currentammo));
    }
    co_await seconds((both ? 0.3f : 0.5f) * duration);
    setReloading(false);
}

void akimboShooter::draw() {
    // A draw by itself silences only the pistol that fired last.
    for (const Pistol& pistol : pistols) pistol.fireAudioSource->stop();
    RayGun::draw();
}

void akimboShooter::shoot() {
    const Pistol& pistol = pistols[fireleft ? 1 : 0];
    fireleft = !fireleft;
    fireAudioSource = pistol.fireAudioSource;
    fireAnim = pistol.fireAnim;
    shellPos = pistol.shellPos;
    muzzle = pistol.muzzle;
    muzzlesmoke = pistol.muzzlesmoke;
    RayGun::shoot();
}

void akimboShooter::stow() {
    RayGun::stow();
    setViewAimed(false);
}

} // namespace redoubt
