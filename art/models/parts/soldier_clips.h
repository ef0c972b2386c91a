#pragma once

#include "kit/model.h"
#include "models/parts/soldier_weapons.h"

namespace art {

/// Gives a soldier's body every clip, posed around the weapon that it holds in its "weapon" part.
void addSoldierClips(Model& body, const HeldWeapon& weapon);
/// Adds "step_left" and "step_right": sideways, with the weapon up.
void addSidesteps(Model& body, const HeldWeapon& weapon);

} // namespace art
