#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace redoubt {

/// The sun, the sky and the air of a place. As it stands it is a clear, late afternoon.
struct Lighting {
    float sunHeight = 30;   ///< Degrees above the horizon.
    float sunHeading = 235; ///< Where the sun stands: 0 is toward +z, 90 toward +x.
    Color sunColor = rgb(0xffe6c0);
    float sunStrength = 1.05f;

    Color skyLight = rgb(0x9db4dc);    ///< What reaches upward faces in shadow.
    Color groundLight = rgb(0x94826c); ///< What reaches downward faces.

    Color zenith = rgb(0x4580cc);
    Color haze = rgb(0xd3dde0); ///< Of the horizon, and of all that is far away.
    Color glow = rgb(0xffe9bf); ///< Of the sky and the haze around the sun.
    float hazeDistance = 380;   ///< Where haze hides half of a surface.

    Color cloudColor = rgb(0xfffaf0);
    float cloudCover = 0.4f; ///< From 0, a clear sky, to 1.

    Vec3 toSun() const;
    bool operator==(const Lighting&) const = default;

    /// Even, neutral light without haze, to show one model from its +x side.
    static Lighting studio();
};

/// Lights the world while it is active. Of several, the one made last holds.
class SceneLighting final : public Component {
public:
    explicit SceneLighting(const Lighting& lighting = {}) : lighting(lighting) {}

    Lighting lighting;

    static Lighting current();
};

/// A light that shines every way from its object, without shadows.
class Light final : public Component {
public:
    Color color = rgb(0xffc078);
    float intensity = 1;
    float range = 8;
};

/// Baked light that multiplies the surfaces whose `MeshRenderer::lightMap` is its index.
std::vector<Picture>& lightMaps();

} // namespace redoubt
