/*
 * Hides the gun's parts shortly after aiming starts and shows them at once when it ends.
 */
#include "weapons/inventory/scope.h"

namespace redoubt {

void SniperZoomController::ShowAim(bool aiming) {
    // Otherwise a hide still waiting could remove the gun after aiming has ended.
    stopRoutines();
    if (aiming)
        start(hideBehindScope());
    else
        ShowObjects(true);
}

Routine SniperZoomController::hideBehindScope() {
    co_await seconds(0.15f);
    ShowObjects(false);
}

void SniperZoomController::ShowObjects(bool shown) {
    for (const Ref<SceneObject>& part : objects)
        if (part) part->setActive(shown);
}

} // namespace redoubt
