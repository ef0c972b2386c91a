#pragma once

#include <vector>

#include "battle/control/object_pool.h"

/// Everything that is fired or thrown.
namespace redoubt::projectiles {

// The walker's. Each is made afresh for a shot.
Template thrownGrenade(); ///< Weighed for a push of 200 N.
Template bottle();
Template remoteBomb();
/// `damage` is that of the gun that looses it.
Template bowArrow(float damage);
Template shoulderRocket();
Template pulse(); ///< Hurts as the store's rifle does, animals too.
Template slug();  ///< Hurts as much as a sniper's bullet, animals too.

// From the pool, for the player's launchers.
Template machineGunBullet();
Template rifleBullet();
Template lightBullet();
Template missile(); ///< Homes on the launcher's target.
Template tankShell();

/// The third-person body's, which lands where the player aims.
Template lobbedGrenade();
/// The air strike's, which falls along its forward axis and homes on its mover's `Target`.
Template bomb();

// The enemy's. Whoever fires one sets its damage.
Template enemyBullet(); ///< "Enemy_bullet_Pool", for soldiers.
Template enemyVehicleBullet();
Template enemyVehicleRocket();
Template enemyRocket(); ///< A heavy soldier's; not pooled.

/// What the battle's pool holds: the pooled projectiles and the marks that they leave.
std::vector<ObjectPool::ObjectPoolEntry> poolEntries();

} // namespace redoubt::projectiles
