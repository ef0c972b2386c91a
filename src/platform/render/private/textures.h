#pragma once

#include <span>
#include <unordered_map>

#include "platform/render/picture.h"
#include "platform/render/private/gl_objects.h"

namespace redoubt {

/// The next smaller size of a picture, as its texture keeps it: each texel the mean of the two by two beneath it, an
/// odd last row or column left out and a side of one kept. Colours are multiplied by their opacity, so a plain mean
/// is right.
std::vector<std::uint8_t> halved(std::span<const std::uint8_t> bytes, glm::ivec2 size, int channels);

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
