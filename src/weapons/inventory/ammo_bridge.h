#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

struct GunModel;

/// On the player: passes ammunition and gun settings to its own object as messages, and shows the air strike.
class WeaponAmmoManagerCS final : public Component {
public:
    Ref<SceneObject> poison; ///< The air strike, which runs while it is switched on.
    int gunCount = 0;

    /// To the reserve of the weapon in hand.
    void AddAmmos(int count) { object().send("addAmmosJS", count); }
    void setAmmos(int gunId, int clipSize, int totalBullets);
    void setDefaultGuns(const std::vector<int>& gunIds);
    void setGunSpecs(int gunId, const GunModel& model);
    static int getIndexAccordingToNewController(int index);

    /// For 5 s from the last call.
    void enablePoison();
    void disablePoison() { poison->setActive(false); }
};

} // namespace redoubt
