#include "weapons/guns/shield.h"

namespace redoubt {

void shield::pose() {
    zoom = false;
    RayGun::pose();
    isguarding = stance() == Stance::ready && canaim && isControlActive("Aim");
    if (isguarding) canfire = false;
}

void shield::act() {
    if (isguarding != lastguarding && !isreloading) myanimation->play(isguarding ? guardAnim : unguardAnim);
    lastguarding = isguarding;
    RayGun::act();
}

} // namespace redoubt
