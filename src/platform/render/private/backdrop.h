#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/private/gl_objects.h"
#include "platform/render/private/shadows.h"
#include "platform/render/private/view.h"

namespace redoubt {

/// What a camera that stands still sees of the world that does too, drawn once, depth and all, and copied in
/// under each frame in place of drawing it again: a menu's camera hardly ever moves, and most of what it looks at
/// never does. The opaque surfaces share it out between the backdrop and the frame (see `SurfacePass::Share`).
class Backdrop {
public:
    /// All that the backdrop's pixels follow from, but for the shadow maps.
    struct Scene {
        Mat4 viewProjection;
        Vec3 eye;
        glm::ivec2 size;
        LayerMask layers;
        bool shadowed;
        Lighting lighting;
        Color background;
        std::uint64_t surfaces; ///< `Surfaces::stillSignature`
        bool operator==(const Scene&) const = default;
    };
    enum class Use {
        none,  ///< Draw the frame whole.
        kept,  ///< Copy the backdrop in and draw the rest.
        drawn, ///< As `kept`, once it is drawn afresh.
    };
    /// A backdrop drawn again within so many frames of the last time would cost more than it saves.
    static constexpr std::int64_t leastFramesBetweenDraws = 30;
    /// Cells of the moving map around its shadows that are left to each frame, so that a figure may shift a
    /// little without the backdrop being drawn again.
    static constexpr int roomAroundMovingShadows = 2;

    /// Whether the backdrop serves a frame of `scene`, as the frame `frame`, or should be drawn afresh for it.
    Use useFor(const Scene& scene, const Shadows& shadows, std::int64_t frame);
    /// Where moving shadows may fall while the backdrop holds, which it leaves to the frame.
    const Shadows::Cells& receivers() const { return receivers_; }
    /// Draws into the backdrop from now on, cleared to `background`.
    void begin(glm::ivec2 size, Color background);
    /// Into the colour and depth of `framebuffer`, which has the backdrop's size.
    void copyInto(GLuint framebuffer) const;

private:
    std::optional<Scene> drawnFor_;
    std::uint64_t fixedMapsDrawn_ = 0;
    Shadows::Cells receivers_;
    std::int64_t drawnAt_ = 0;
    glm::ivec2 size_{0};
    gl::Renderbuffer colour_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
};

} // namespace redoubt
