#include "content/layers.h"

#include "platform/physics/physics.h"

namespace redoubt {

void installLayers() {
    using namespace layers;
    // Scenery meets whatever lists it below. Neither side's shots hit its own people.
    setLayersMet(playerBody, 0);
    setLayersMet(zone, maskOf(player));
    setLayersMet(barrier, maskOf(player));
    setLayersMet(debris, maskOf(scenery));
    setLayersMet(viewWeapon, maskOf(scenery, enemy));
    setLayersMet(playerProjectile, maskOf(scenery, enemy));
    setLayersMet(enemyProjectile, maskOf(scenery, player));
    setLayersMet(enemy, maskOf(scenery, viewWeapon, playerProjectile));
    setLayersMet(player, maskOf(scenery, zone, barrier, enemyProjectile));
    setDefaultLayers(maskOf(scenery, player, enemy));
}

} // namespace redoubt
