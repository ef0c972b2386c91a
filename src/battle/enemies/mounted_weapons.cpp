/*
 * Every shot of both vehicles passes through here, where an index outside the list is dropped
 * before the list is read.
 */
#include "battle/enemies/mounted_weapons.h"

#include "platform/scene/scene_object.h"
#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {

void MountedWeapons::shoot(int index, float damage) const {
    if (index < 0 || index >= std::ssize(WeaponLists) || !WeaponLists[index]) return;
    WeaponLists[index]->get<WeaponLauncher>()->Shoot(damage);
}

} // namespace redoubt
