/*
 * Fades a light and settles an effect on the ground beneath it.
 */
#include "battle/scenery/effect_behaviour.h"

#include "platform/physics/physics.h"
#include "platform/render/lighting.h"

namespace redoubt {

void FadingLight::onAlive() {
    // An intensity of 3 over 2 seconds loses 1.5 a second. The seconds must not be zero.
    lossPerSecond_ = object().get<Light>()->intensity / seconds_;
}

void FadingLight::onFrame() {
    float& intensity = object().get<Light>()->intensity;
    intensity = moveTowards(intensity, 0, lossPerSecond_ * frameTime());
}

void OnGround::onFirstFrame() {
    constexpr float above = 0.3f, below = 1.5f, clearance = 0.05f;
    const auto hit = raycast({object().position() + worldUp * above, -worldUp}, above + below, ground_);
    // Lifted slightly along the slope, so it does not sink into the surface.
    if (hit)
        object().place(hit->point + hit->normal * clearance, rotationBetween(worldUp, hit->normal));
    else
        object().setActive(false);
}

} // namespace redoubt
