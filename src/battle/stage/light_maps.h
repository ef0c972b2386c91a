#pragma once

#include "platform/scene/component.h"

namespace redoubt {

/// After a delay, makes a level's eight numbered pictures the scene's light maps.
Routine loadLightMaps(float delay, int level);

/// Opens the scene that light maps are made for, on top of the others.
class QzLightMapLoader final : public Component {
public:
    Routine LoadLightMap(int level) { return loadLightMaps(0.1f, level); }

private:
    void onFirstFrame() override;
};

} // namespace redoubt
