#pragma once

#include <optional>

#include "platform/render/private/geometry.h"
#include "platform/render/private/textures.h"

namespace redoubt {

struct SpriteVertex {
    Vec3 position;
    glm::u8vec4 colour;
    Vec2 uv;
};

/// A colour as sprites blend it: `glow` takes it from covering what is behind to only adding light.
inline glm::u8vec4 spriteColour(Color color, float glow = 0) {
    return packColour(Vec4(Vec3(color), 1 - glow) * clamp01(color.a));
}

/// Draws unlit, blended triangles that are new in every frame.
class Sprites {
public:
    explicit Sprites(Textures& textures);

    void begin(const Mat4& viewProjection, std::span<const SpriteVertex> vertices);
    void draw(const Picture& picture, std::size_t first, std::size_t count);
    void draw(const gl::Canvas& canvas, std::size_t first, std::size_t count);

private:
    Textures& textures_;
    gl::Program plain_;
    gl::Program textured_;
    gl::Buffer vertices_;
    gl::VertexArray layout_;
};

} // namespace redoubt
