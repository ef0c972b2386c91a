#pragma once

#include <unordered_map>

#include "platform/render/picture.h"
#include "platform/render/private/gl_objects.h"

namespace redoubt {

/// Keeps a texture in step with each picture that is drawn.
class Textures {
public:
    enum class Edge { clamp, repeat };

    void bind(gl::Unit unit, const Picture& picture, Edge edge);
    /// Frees the textures whose pictures are gone.
    void sweep();

private:
    struct Entry {
        gl::Texture texture;
        std::weak_ptr<const Picture::Pixels> pixels;
        unsigned revision = 0;
        Edge edge = Edge::clamp;
    };

    Picture white_ = whitePixel();
    std::unordered_map<const Picture::Pixels*, Entry> entries_;

    static Picture whitePixel();
};

} // namespace redoubt
