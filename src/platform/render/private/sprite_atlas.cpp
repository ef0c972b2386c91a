#include "platform/render/private/sprite_atlas.h"

#include <algorithm>
#include <bit>

#include "platform/render/private/textures.h"

namespace redoubt {
namespace {

/// Down to the size at which the smallest room is one texel, so that no texel is shared between rooms.
constexpr int levels = 7;

/// A picture's own sizes, largest first, as four bytes a texel.
std::vector<std::vector<std::uint8_t>> sizesOf(const Picture::Pixels& pixels) {
    std::vector<std::uint8_t> bytes = pixels.read();
    if (pixels.format == Picture::Format::coverage) {
        // As the picture's own texture shows a coverage: white, multiplied by its opacity.
        std::vector<std::uint8_t> colours;
        colours.reserve(bytes.size() * 4);
        for (const std::uint8_t opacity : bytes) colours.insert(colours.end(), 4, opacity);
        bytes = std::move(colours);
    }
    std::vector<std::vector<std::uint8_t>> sizes{std::move(bytes)};
    for (glm::ivec2 size = pixels.size; size != glm::ivec2(1); size = glm::max(size / 2, 1))
        sizes.push_back(halved(sizes.back(), size, 4));
    return sizes;
}

bool fits(const Picture::Pixels& pixels, int largest) {
    const glm::ivec2 size = pixels.size;
    return pixels.isBaked() && std::has_single_bit(unsigned(size.x)) && std::has_single_bit(unsigned(size.y)) &&
           std::max(size.x, size.y) * 2 <= largest;
}

} // namespace

SpriteAtlas::SpriteAtlas() {
    gl::bind(gl::Unit::picture, texture_);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, side, side);
    gl::setSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
}

std::optional<SpriteAtlas::Place> SpriteAtlas::find(const Picture& picture) {
    const auto pixels = picture.pixels();
    if (!pixels || !fits(*pixels, largest)) return std::nullopt;
    const auto held = std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.pixels.lock() == pixels; });
    if (held != slots_.end()) return held->place;

    // The room is twice the picture's size or more, and the picture lies a quarter of the way into it.
    const int span = std::max(std::max(pixels->size.x, pixels->size.y) * 2 / cell, 1);
    auto corner = room(span);
    if (!corner) {
        std::erase_if(slots_, [](const Slot& slot) { return slot.pixels.expired(); });
        corner = room(span);
    }
    if (!corner) return std::nullopt;
    const Vec2 margin(float(span * cell / 4));
    Slot& slot = slots_.emplace_back(
        Slot{pixels, *corner, span, {(Vec2(*corner * cell) + margin) / float(side), Vec2(pixels->size) / float(side)}});
    write(*pixels, slot);
    return slot.place;
}

std::optional<glm::ivec2> SpriteAtlas::room(int span) const {
    const auto taken = [&](glm::ivec2 corner) {
        return std::ranges::any_of(slots_, [&](const Slot& slot) {
            return corner.x < slot.corner.x + slot.span && slot.corner.x < corner.x + span &&
                   corner.y < slot.corner.y + slot.span && slot.corner.y < corner.y + span;
        });
    };
    for (int y = 0; y < cells; y += span)
        for (int x = 0; x < cells; x += span)
            if (!taken({x, y})) return glm::ivec2(x, y);
    return std::nullopt;
}

// Each size of the room holds the same size of the picture, its edges carried out to the room's. Where the picture
// has no size so small, its smallest fills the room, as its own texture's smallest would be read.
void SpriteAtlas::write(const Picture::Pixels& pixels, const Slot& slot) {
    const auto sizes = sizesOf(pixels);
    gl::bind(gl::Unit::picture, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> room;
    for (int level = 0; level < levels; ++level) {
        const int roomSide = slot.span * cell >> level, margin = slot.span * cell / 4 >> level;
        const std::size_t own = std::min(std::size_t(level), sizes.size() - 1);
        const glm::ivec2 size = glm::max(pixels.size >> int(own), 1);
        room.resize(std::size_t(roomSide * roomSide) * 4);
        for (int y = 0; y < roomSide; ++y)
            for (int x = 0; x < roomSide; ++x) {
                const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - margin, glm::ivec2(0), size - 1);
                std::copy_n(&sizes[own][std::size_t(from.y * size.x + from.x) * 4], 4,
                            &room[std::size_t(y * roomSide + x) * 4]);
            }
        const glm::ivec2 corner = slot.corner * cell >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, roomSide, roomSide, GL_RGBA, GL_UNSIGNED_BYTE,
                        room.data());
    }
}

} // namespace redoubt
