/*
 * Replaces the scene's light maps with a level's own, and opens the gameplay scene on top of those
 * already loaded. The old list is emptied only after the delay, just before it is refilled.
 */
#include "battle/stage/light_maps.h"

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/render/lighting.h"
#include "platform/scene/scenes.h"

namespace redoubt {

Routine loadLightMaps(float delay, int level) {
    constexpr int mapsOfALevel = 8;
    co_await seconds(delay);
    logOldLine("Coming");
    lightMaps().clear();
    // The order gives each picture its place in the list: for level 3, entry 0 is
    // LightMaps/Level3/Lightmap-0_comp_light and entry 7 is Lightmap-7_comp_light.
    for (int i = 0; i < mapsOfALevel; ++i)
        lightMaps().push_back(Picture::find(format("LightMaps/Level{}/Lightmap-{}_comp_light", level, i)));
}

void QzLightMapLoader::onFirstFrame() {
    scenes().loadOnTop("KorvaneGamePlay");
    object().setActive(false);
}

} // namespace redoubt
