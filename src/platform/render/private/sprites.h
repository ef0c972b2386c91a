#pragma once

#include <memory>
#include <optional>

#include "platform/render/private/geometry.h"
#include "platform/render/private/sprite_atlas.h"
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

/// Eight sides around what a picture shows, in its texture coordinates: the least and most of u, v, u + v and u - v.
struct Outline {
    Vec4 least{unlimited};
    Vec4 most{-unlimited};

    void include(Vec2 point);
    void include(const Outline& other);
    bool isEmpty() const { return least.x > most.x; }
    /// In order around it, from the top of its left side; some may coincide.
    std::array<Vec2, 8> corners() const;
    /// As a share of the whole picture.
    float area() const;
};

/// Where a picture can show, size by size, largest first: all that a linear look-up in that size or a larger one takes
/// from texels that are not wholly clear. A sprite adds nothing to what lies behind it where its picture is clear, so
/// drawn only inside the outline of the size that is read, it leaves every pixel as the whole square would.
std::vector<Outline> outlinesOf(const Picture::Pixels& pixels);

/// Pieces that blend, in the order in which to draw them, and where each run of alike pieces ends.
struct DrawGroups {
    std::vector<std::size_t> order;
    std::vector<std::size_t> ends; ///< One past each group's last in `order`.

    /// Where a group begins in `order`.
    std::size_t begin(std::size_t group) const { return group > 0 ? ends[group - 1] : 0; }
};

/// Gathers pieces that blend into as few draws as their order allows: each joins the last group that draws like it,
/// unless a piece in a group after that one comes within a pixel of it. Every pixel is still drawn over in the same
/// order, with fewer changes of picture, which cost a software driver more than the pixels of a small picture do.
/// `alike(a, b)` tells whether two pieces draw in the same way, and `area(a)` where on the screen a piece may draw.
template <class Alike, class Area>
DrawGroups groupForDrawing(std::size_t pieces, Alike&& alike, Area&& area) {
    std::vector<std::vector<std::size_t>> groups;
    std::vector<Bounds> areas;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const Bounds own = area(piece);
        // A pixel apart at least, so that no pixel can be shared.
        const auto near = [&](const Bounds& other) {
            return own.min.x < other.max.x + 1 && other.min.x < own.max.x + 1 && own.min.y < other.max.y + 1 &&
                   other.min.y < own.max.y + 1;
        };
        std::size_t joined = groups.size();
        for (std::size_t group = groups.size(); group-- > 0;) {
            if (alike(groups[group].front(), piece)) {
                joined = group;
                break;
            }
            if (near(areas[group])) break;
        }
        if (joined == groups.size()) {
            groups.emplace_back();
            areas.emplace_back();
        }
        groups[joined].push_back(piece);
        areas[joined].include(own);
    }
    DrawGroups drawn;
    for (const auto& group : groups) {
        drawn.order.insert(drawn.order.end(), group.begin(), group.end());
        drawn.ends.push_back(drawn.order.size());
    }
    return drawn;
}

/// Draws unlit, blended triangles that are new in every frame.
class Sprites {
public:
    explicit Sprites(Textures& textures);

    void begin(const Mat4& viewProjection, std::span<const SpriteVertex> vertices);
    void draw(const Picture& picture, std::size_t first, std::size_t count);
    void draw(const gl::Canvas& canvas, std::size_t first, std::size_t count);
    /// Triangles whose texture coordinates lie in `atlas()`.
    void drawFromAtlas(std::size_t first, std::size_t count);
    SpriteAtlas& atlas() { return atlas_; }
    /// Those of a baked picture, found when first asked for; none for one that is drawn into.
    const std::vector<Outline>* outlines(const Picture& picture);

private:
    void drawTextured(GLuint texture, std::size_t first, std::size_t count);

    Textures& textures_;
    SpriteAtlas atlas_;
    std::vector<std::pair<std::weak_ptr<const Picture::Pixels>, std::vector<Outline>>> outlines_;
    gl::Program plain_;
    gl::Program textured_;
    gl::Buffer vertices_;
    gl::VertexArray layout_;
};

} // namespace redoubt
