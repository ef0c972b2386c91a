#pragma once

#include <optional>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/private/gl_objects.h"

namespace redoubt {

/// Small pictures side by side in one texture, so that particles of many kinds draw without a change of texture,
/// which costs a software driver more than their pixels do. A picture in it reads as its own texture would at every
/// size: each of its smaller sizes lies on whole texels, in a margin of its own edges.
class SpriteAtlas {
public:
    /// Where a picture's texture coordinates lie in the atlas.
    struct Place {
        Vec2 offset;
        Vec2 scale;

        Vec2 of(Vec2 uv) const { return offset + uv * scale; }
    };

    SpriteAtlas();

    /// Puts a picture in when it is first asked for. None for one that is not baked, is too large, has sides that
    /// are not powers of two, or finds no room.
    std::optional<Place> find(const Picture& picture);
    GLuint texture() const { return texture_; }

private:
    static constexpr int side = 512;
    static constexpr int cell = 64; ///< The smallest room, for pictures of up to half of it.
    static constexpr int cells = side / cell;
    static constexpr int largest = 2 * cell; ///< The largest room.

    struct Slot {
        std::weak_ptr<const Picture::Pixels> pixels;
        glm::ivec2 corner; ///< In cells.
        int span;          ///< Cells along each side.
        Place place;
    };

    std::optional<glm::ivec2> room(int span) const;
    void write(const Picture::Pixels& pixels, const Slot& slot);

    gl::Texture texture_;
    std::vector<Slot> slots_;
};

} // namespace redoubt
