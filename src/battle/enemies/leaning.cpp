/*
 * AimLean turns a waist joint by the pitch from gun height to the player, and SlopeLean eases a
 * body toward the ground normal that slopeUnder finds with four rays. Both keep their smoothed
 * value, pitch_ or up_, between frames and scale its change by frameTime.
 */
#include "battle/enemies/leaning.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/battlefield.h"
#include "platform/animation/animator.h"

namespace redoubt {

Vec3 slopeUnder(Vec3 place, Quat heading, Vec2 footprint, LayerMask groundLayers) {
    const auto groundAt = [&](Vec3 offset) {
        constexpr float reach = 1.2f;
        const auto ground = raycast({place + offset + worldUp * reach, -worldUp}, 2 * reach, groundLayers);
        // Where the ray finds nothing, as over a ledge, the point counts as ground at the height
        // of `place`.
        return ground ? ground->point : place + offset;
    };
    const Vec3 along = heading * worldForward * (footprint.y / 2), across = heading * worldRight * (footprint.x / 2);
    // The order of the operands matters: swapped, the normal would point the opposite way.
    return unit(glm::cross(groundAt(along) - groundAt(-along), groundAt(across) - groundAt(-across)));
}

void AimLean::onFrame() {
    constexpr float degreesPerSecond = 120;
    const float wanted = wantedPitch();
    if (wanted == 0 && pitch_ == 0) return;
    pitch_ = moveTowards(pitch_, wanted, degreesPerSecond * frameTime());

    // Starting from no rotation keeps the lean from adding up over frames. The unbent position has
    // to be read before the bend moves the muzzle.
    bend->setLocalRotation(noRotation);
    const Vec3 straight = fireOrigin->parent()->position();
    // About his root's axis: his hips stand at an angle to his aim.
    bend->setRotation(aroundAxis(pitch_, object().right()) * bend->rotation());
    fireOrigin->setPosition(straight);
}

float AimLean::wantedPitch() const {
    constexpr float gunHeight = 1.4f, slightest = 3, steepest = 38;
    if (object().get<Animator>()->stateName() != "aim") return 0;
    const Vec3 way = playerTarget() - (object().position() + worldUp * gunHeight);
    // Positive is downward. A player 10 ahead and 10 below the gun gives 45 degrees, which is
    // clamped to 38.
    const float pitch = glm::degrees(std::atan2(-way.y, std::hypot(way.x, way.z)));
    return std::abs(pitch) < slightest ? 0 : std::clamp(pitch, -steepest, steepest);
}

void AimLean::onMessage(const Message& message) {
    if (message.name == "DiedAtBase") setEnabled(false);
}

void SlopeLean::onFrame() {
    // Across a slope it keeps its legs mostly under it.
    constexpr float settlingRate = 6, sidewaysShare = 0.4f;
    const Quat heading = object().rotation();
    up_ = lerp(up_, slopeUnder(object().position(), heading, footprint, groundLayers), frameTime() * settlingRate);
    // The normal is turned into the root's own frame first, where x is sideways and can be scaled
    // alone.
    body->setLocalRotation(rotationBetween(worldUp, unit(glm::inverse(heading) * up_ * Vec3(sidewaysShare, 1, 1))));
}

} // namespace redoubt
