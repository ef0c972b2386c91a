#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace redoubt {

struct OverlayVertex {
    Vec2 position; ///< In pixels from the bottom left.
    Vec2 uv;       ///< From the picture's top left.
    Color color{1};
};

/// Flat triangles to lay over the world, each over those before it.
class DrawList {
public:
    /// A run of vertices that share a picture and a clip.
    struct Batch {
        Picture picture;
        std::optional<Rect> clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Holds for what is added from now on.
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    std::optional<Rect> clip() const { return clip_; }

    /// Three vertices for each triangle, in either order.
    void addTriangles(const Picture& picture, std::span<const OverlayVertex> vertices);
    /// Fills `area` with the `part` of the picture, upright.
    void addQuad(const Picture& picture, Rect area, Color color = Color(1), Rect part = {0, 0, 1, 1});

    const std::vector<OverlayVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::optional<Rect> clip_;
    std::vector<OverlayVertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace redoubt
