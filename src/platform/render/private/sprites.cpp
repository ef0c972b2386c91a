/*
 * Works out where pictures can show, as eight-sided outlines, and draws blended triangles through
 * OpenGL. An outline grows point by point over the texels of a picture, size by size, and the
 * result is kept against the pixels it came from. For drawing, begin() loads the vertices and the
 * matrix, and the draws after it pick ranges of those vertices, relying on the vertex array that
 * it leaves bound.
 */
#include "platform/render/private/sprites.h"

#include <algorithm>

#include "platform/render/private/shaders.h"

namespace redoubt {

void Outline::include(Vec2 point) {
    const Vec4 measures(point.x, point.y, point.x + point.y, point.x - point.y);
    least = glm::min(least, measures);
    most = glm::max(most, measures);
}

void Outline::include(const Outline& other) {
    least = glm::min(least, other.least);
    most = glm::max(most, other.most);
}

// Each diagonal side reaches the straight sides next to it, since every point that it bounds lies inside them too.
std::array<Vec2, 8> Outline::corners() const {
    // On the left side u is `left`, so the least u + v is met at v = least.z - left; the other
    // corners follow likewise. An empty outline gives no usable corners, hence the check in
    // area().
    const float left = least.x, top = least.y, right = most.x, bottom = most.y;
    return {Vec2(left, least.z - left),     Vec2(least.z - top, top),    Vec2(most.w + top, top),
            Vec2(right, right - most.w),    Vec2(right, most.z - right), Vec2(most.z - bottom, bottom),
            Vec2(least.w + bottom, bottom), Vec2(left, left - least.w)};
}

float Outline::area() const {
    if (isEmpty()) return 0;
    const auto points = corners();
    // Sums cross products around the outline, which gives twice its area. Corners that coincide
    // add nothing: the whole square has four such pairs, sums to 2 and gives 1.
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 one = points[i], next = points[(i + 1) % points.size()];
        twice += one.x * next.y - next.x * one.y;
    }
    return std::abs(twice) / 2;
}

std::vector<Outline> outlinesOf(const Picture::Pixels& pixels) {
    const int channels = pixels.format == Picture::Format::coverage ? 1 : 4;
    // A linear look-up takes from a texel until half a texel beyond it, and a little more allows for rounding.
    const Vec2 reach(0.5f + 1 / 16.0f);
    std::vector<std::uint8_t> bytes = pixels.read();
    std::vector<Outline> outlines;
    // Not cleared between sizes, so each outline also holds those of all larger sizes.
    Outline shown;
    for (glm::ivec2 size = pixels.size;; size = glm::max(size / 2, 1)) {
        const Vec2 texel = 1.0f / Vec2(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const auto first = bytes.begin() + (std::ptrdiff_t(y) * size.x + x) * channels;
                // Alpha alone does not decide: a texel with colour but no alpha still counts as
                // shown.
                if (std::all_of(first, first + channels, [](std::uint8_t byte) { return byte == 0; })) continue;
                // With 4 texels across, texel 1 reaches from (1 - 0.5625) / 4 = 0.109 to (2 +
                // 0.5625) / 4 = 0.641.
                const Vec2 from = glm::max((Vec2(x, y) - reach) * texel, 0.0f);
                const Vec2 to = glm::min((Vec2(x + 1, y + 1) + reach) * texel, 1.0f);
                // The first two corners bound u + v, the last two u - v.
                for (const Vec2& corner : {from, to, Vec2(from.x, to.y), Vec2(to.x, from.y)}) shown.include(corner);
            }
        outlines.push_back(shown);
        if (size == glm::ivec2(1)) return outlines;
        bytes = halved(bytes, size, channels);
    }
}

Sprites::Sprites(Textures& textures)
    : textures_(textures),
      plain_("", shaders::spriteVertex, shaders::spriteFragment),
      textured_("#define TEXTURED\n", shaders::spriteVertex, shaders::spriteFragment) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    gl::setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex), offsetof(SpriteVertex, colour));
    gl::setAttribute(3, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
}

void Sprites::begin(const Mat4& viewProjection, std::span<const SpriteVertex> vertices) {
    glBindVertexArray(layout_);
    gl::fill(GL_ARRAY_BUFFER, vertices_, vertices, GL_STREAM_DRAW);
    for (const gl::Program* program : {&plain_, &textured_}) {
        program->use();
        // Uniforms belong to one program, and the draws that follow may use either.
        program->set("viewProjection", viewProjection);
    }
}

void Sprites::draw(const Picture& picture, std::size_t first, std::size_t count) {
    (picture ? textured_ : plain_).use();
    if (picture) textures_.bind(gl::Unit::picture, picture, Textures::Edge::clamp);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

void Sprites::draw(const gl::Canvas& canvas, std::size_t first, std::size_t count) {
    drawTextured(canvas.texture(), first, count);
}

void Sprites::drawFromAtlas(std::size_t first, std::size_t count) {
    drawTextured(atlas_.texture(), first, count);
}

const std::vector<Outline>* Sprites::outlines(const Picture& picture) {
    const auto pixels = picture.pixels();
    if (!pixels || !pixels->isBaked()) return nullptr;
    // Expired pixels lock to null, which never matches here.
    const auto held =
        std::ranges::find_if(outlines_, [&](const auto& outlines) { return outlines.first.lock() == pixels; });
    if (held != outlines_.end()) return &held->second;
    std::erase_if(outlines_, [](const auto& outlines) { return outlines.first.expired(); });
    // Adding may move the entries, so a pointer returned earlier holds only until a call that
    // finds nothing kept.
    return &outlines_.emplace_back(pixels, outlinesOf(*pixels)).second;
}

void Sprites::drawTextured(GLuint texture, std::size_t first, std::size_t count) {
    textured_.use();
    gl::bind(gl::Unit::picture, texture);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

} // namespace redoubt
