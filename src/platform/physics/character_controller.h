#pragma once

#include "platform/physics/collider.h"

namespace redoubt {

/// Something that a character ran into or stood on during one move.
struct CharacterHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection; ///< Of length 1.
};

/// An upright capsule that goes where it is told as far as it can: it slides along walls, takes slopes and steps,
/// and keeps to the ground on the way down. To everything else it is an ordinary collider.
class CharacterController final : public CapsuleCollider {
public:
    float slopeLimit = 50;    ///< Degrees.
    float stepOffset = 0.35f; ///< The highest step; keep it below the radius.

    /// The object's origin is at the feet.
    explicit CharacterController(float radius = 0.4f, float height = 2)
        : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

    /// Moves the object at once; its components get `onCharacterHit`.
    void move(Vec3 motion);
    /// As the last move left it.
    bool isGrounded() const { return grounded_; }
    /// What the last move achieved, over the frame time.
    Vec3 velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    Vec3 velocity_;
};

} // namespace redoubt
