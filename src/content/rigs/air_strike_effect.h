#pragma once

#include "platform/scene/scenes.h"

namespace redoubt {

/// The switched-off object that is the whole air strike, for `WeaponAmmoManagerCS::poison`. While it is on, the
/// screen warns and jets bomb the enemies.
SceneObject& buildAirStrike(Scene& scene);

} // namespace redoubt
