/*
 * Moves the visible hull of a vehicle to suit the motion of its root. Both components compare the
 * root's position with the one kept from the frame before, so their first frame counts as standing
 * still, and both switch themselves off on "DiedAtBase". A ground vehicle settles its heading
 * first, then its tilt, and only then the distance rolled, as that is measured along the hull's
 * new forward.
 */
#include "battle/enemies/vehicle_motion.h"

#include <cmath>

#include "battle/enemies/leaning.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics.h"

namespace redoubt {

void RunningGear::onFrame() {
    constexpr float settlingRate = 6, puffsPerMetre = 2;
    if (frameTime() <= 0) return;
    const Vec3 here = object().position();
    steer(here - last_.value_or(here));
    const Quat heading = fromAngles({0, heading_, 0});
    const Vec3 slope = slopeUnder(here, heading, footprint, groundLayers);
    // The first frame takes the slope at once; later ones close a tenth of the gap at 60 frames a
    // second.
    up_ = unit(lerp(up_, slope, last_ ? frameTime() * settlingRate : 1));
    hull->setRotation(rotationBetween(worldUp, up_) * heading);

    // Signed, so reversing turns the wheels backward and sliding sideways does not turn them.
    const float rolled = glm::dot(here - last_.value_or(here), hull->forward());
    last_ = here;
    for (const auto& axle : axles) axle->rotate({glm::degrees(rolled / wheelRadius), 0, 0});
    for (const auto& puffs : dust->getAllInChildren<ParticleSystem>())
        puffs->setRate(std::abs(rolled) / frameTime() * puffsPerMetre);
}

/// The root may be looking at the player, but wheels only roll the way that they point.
void RunningGear::steer(Vec3 travel) {
    constexpr float pivotSpeed = 35, degreesPerMetre = 22;
    const float distance = std::hypot(travel.x, travel.z);
    const float wanted = distance > 0.001f ? glm::degrees(std::atan2(travel.x, travel.z)) : object().angles().y;
    // Turning is limited by time and by distance: at 10 m/s and 50 frames a second, 0.7 + 4.4 =
    // 5.1 degrees a frame.
    const float most = last_ ? pivotSpeed * frameTime() + degreesPerMetre * distance : unlimited;
    heading_ += glm::clamp(angleDifference(heading_, wanted), -most, most);
}

void RunningGear::onMessage(const Message& message) {
    if (message.name != "DiedAtBase") return;
    dust->setActive(false);
    setEnabled(false);
}

void Hovering::onFrame() {
    constexpr float degreesPerSpeed = 1.1f, steepestLean = 16, leaningRate = 2;
    if (frameTime() <= 0) return;
    const Vec3 here = object().position();
    const Quat heading = fromAngles({0, object().angles().y, 0});
    const Vec3 velocity = glm::inverse(heading) * (here - last_.value_or(here)) / frameTime();
    last_ = here;

    // Flying forward pitches the hull and flying sideways rolls it: 10 m/s ahead asks for 11
    // degrees, plus half the root's own pitch.
    const Vec3 wanted =
        Vec3{velocity.z, 0, -velocity.x} * degreesPerSpeed + Vec3{angleDifference(0, object().angles().x) / 2, 0, 0};
    lean_ = lerp(lean_, glm::clamp(wanted, -steepestLean, steepestLean), frameTime() * leaningRate);
    // The id shifts the phase, so that hulls with different offsets do not bob in step.
    const float time = now() + static_cast<float>(id() % 100);
    hull->place(here + worldUp * (0.22f * std::sin(time * 1.3f)),
                heading * fromAngles(lean_ + Vec3{0, 0, 2.5f * std::sin(time * 0.9f)}));
}

void Hovering::onMessage(const Message& message) {
    if (message.name == "DiedAtBase") setEnabled(false);
}

} // namespace redoubt
