/*
 * Supplies the direction of the sun, a preset for showing models, the lighting now in force and
 * the list of light maps.
 */
#include "platform/render/lighting.h"

#include "platform/scene/find.h"

namespace redoubt {

Vec3 Lighting::toSun() const {
    return fromAngles({-sunHeight, sunHeading, 0}) * worldForward;
}

Lighting Lighting::studio() {
    return {.sunHeight = 42,
            .sunHeading = 60,
            .sunColor = rgb(0xfff2dc),
            .sunStrength = 1.25f,
            .skyLight = rgb(0xc0cce4),
            .groundLight = rgb(0x9a9088),
            .hazeDistance = unlimited};
}

Lighting SceneLighting::current() {
    const auto all = findAll<SceneLighting>();
    // Walks backwards so that the latest enabled one wins; with none enabled, the default Lighting
    // applies.
    for (auto one = all.rbegin(); one != all.rend(); ++one)
        if ((*one)->isEnabled()) return (*one)->lighting;
    return {};
}

std::vector<Picture>& lightMaps() {
    static PerRun<std::vector<Picture>> maps;
    return maps();
}

} // namespace redoubt
