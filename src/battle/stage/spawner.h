#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace redoubt {

/// Drops copies of a template from above, scattered about itself, while few enemies are left.
class Spawner final : public Component {
public:
    Template ObjectSpawn;
    float TimeSpawn = 20;
    /// It drops only while fewer enemies than this exist.
    float ObjectCount = 0;
    int Radiun = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;

    float timeSpawnTemp = 0;
};

} // namespace redoubt
