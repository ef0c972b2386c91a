#pragma once

#include "platform/scene/component.h"

namespace redoubt {

/// Carries out a stage's air strikes. The bombs themselves come with the ammunition bridge's `poison` object.
class AirStrikeController final : public Component {
public:
    /// Spends one strike, unless the last was under two seconds ago.
    void ShowAirstrike();

private:
    void onFirstFrame() override;
    void EffectEnemies();
    Routine killEnemies();

    float airstrikeTime = 0;
};

} // namespace redoubt
