#pragma once

#include "platform/scene/template.h"

// What the player can pick up. Each stands on the ground at its origin.
namespace redoubt {

struct GunItem;

/// A weapon for this battle, with that clip and reserve. With `unlocks` it is the player's for good instead, and
/// is not there for a player who has it already.
Template gunPickup(const GunItem& gun, bool unlocks = false);
/// A weapon that is added to those the player can switch to, without being drawn.
Template spareWeaponPickup(int gunId);
Template grenadePickup();
/// A box that stays, and gives a few rounds for the weapon in hand at each visit.
Template ammoPickup();

} // namespace redoubt
