#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

// The root of a soldier or an animal always stands upright. These lean the body below it.
namespace redoubt {

/// The normal of the ground under a body that stands at `place`. Its footprint is measured across and along.
Vec3 slopeUnder(Vec3 place, Quat heading, Vec2 footprint, LayerMask groundLayers);

/// Bends a soldier at the waist while he aims, so that his gun points at a player above or below him.
class AimLean final : public Component {
public:
    /// A joint at his waist that no clip moves.
    Ref<SceneObject> bend;
    /// A child of the muzzle. It stays where that would be if he stood straight, so that leaning over a parapet does
    /// not put the parapet in his line of fire.
    Ref<SceneObject> fireOrigin;

private:
    void onFrame() override;
    void onMessage(const Message& message) override;
    float wantedPitch() const;

    float pitch_ = 0;
};

/// Tilts an animal to the slope that it stands on.
class SlopeLean final : public Component {
public:
    Ref<SceneObject> body;
    Vec2 footprint{0.5f, 1}; ///< Between its feet: across and along.
    LayerMask groundLayers = 0;

private:
    void onFrame() override;

    Vec3 up_ = worldUp;
};

} // namespace redoubt
