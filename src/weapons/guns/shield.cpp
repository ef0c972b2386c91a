/*
 * While aim is held on a ready weapon the guard is up and firing is blocked, and act plays a clip
 * only when that state changes.
 */
#include "weapons/guns/shield.h"

namespace redoubt {

void shield::pose() {
    zoom = false;
    RayGun::pose();
    isguarding = stance() == Stance::ready && canaim && isControlActive("Aim");
    if (isguarding) canfire = false;
}

void shield::doguard() {
    if (!isreloading) myanimation->play(isguarding ? guardAnim : unguardAnim);
}

void shield::act() {
    if (isguarding != lastguarding) doguard();
    lastguarding = isguarding;
    RayGun::act();
}

} // namespace redoubt
