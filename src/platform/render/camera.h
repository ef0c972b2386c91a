#pragma once

#include <optional>

#include "platform/render/lighting.h"

namespace redoubt {

/// Shows what lies along its object's forward axis. All of it works without a window.
class Camera final : public Component {
public:
    enum class Background {
        sky,
        color,
        keep, ///< Draws over the cameras of less depth, and in front of all they show: for a weapon in hand.
    };

    float fieldOfView = 60; ///< Degrees from bottom to top.
    float nearClip = 0.15f;
    float farClip = 2500;
    LayerMask layers = allLayers;
    int depth = 0; ///< Cameras draw in order of depth.
    Background background = Background::sky;
    Color backgroundColor{0, 0, 0, 1};
    /// In place of the scene's lighting and shadows.
    std::optional<Lighting> ownLighting;
    /// Promises that it hardly ever moves, so that what it sees of the fixed renderers is drawn once, into a
    /// backdrop, rather than in every frame. A move is still shown, at the price of a slow frame.
    bool fixed = false;

    /// The first active camera whose object is tagged "MainCamera".
    static Ref<Camera> main();

    /// Takes the camera off the screen. It draws into this picture instead, on a clear background, at the size at
    /// which a widget shows it: the way to put a lit model among widgets.
    Picture showInPicture();
    const Picture& picture() const { return picture_; }

    /// Pixels from the bottom left, and in z the distance ahead of the camera, which is negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 screenPoint) const;
    /// Starts on the near clip plane.
    Ray screenRay(Vec2 screenPoint) const;

    Mat4 viewProjection(float aspect) const;

private:
    float pixelsAtOneMetre() const;

    Picture picture_;
};

} // namespace redoubt
