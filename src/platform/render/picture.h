#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace redoubt {

/// A picture to draw with. Copies are cheap and share their pixels; an empty one draws as plain white.
/// Rows run from the top, and so do texture coordinates.
class Picture {
public:
    enum class Format {
        colour,   ///< Four bytes a pixel: red, green, blue, opacity.
        coverage, ///< One byte a pixel: the opacity of white.
    };

    struct Pixels {
        std::string name;
        Format format = Format::colour;
        glm::ivec2 size{0};
        /// Colours are multiplied by their opacity. A baked picture keeps none here, since its texture holds them:
        /// see `bytes()`.
        std::vector<std::uint8_t> bytes;
        unsigned revision = 0; ///< Counts the writes.

        bool isBaked() const { return !name.empty(); }
        /// Those of `bytes`, or of a baked picture's file, which is read again on each call.
        std::vector<std::uint8_t> read() const;
    };

    Picture() = default;
    /// The baked picture of a name such as "icons/coin". A missing or damaged one is fatal.
    explicit Picture(std::string_view name);
    /// As above, but empty when there is no such picture.
    static Picture find(std::string_view name);
    /// A transparent picture to `write` into.
    static Picture blank(int width, int height, Format format = Format::colour);
    /// Forgets the baked pictures that nothing holds any more.
    static void freeUnused();

    /// Replaces a rectangle of pixels, which lies inside the picture.
    void write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);

    glm::ivec2 size() const { return pixels_ ? pixels_->size : glm::ivec2(0); }
    std::string name() const { return pixels_ ? pixels_->name : ""; }
    std::shared_ptr<const Pixels> pixels() const { return pixels_; }

    explicit operator bool() const { return bool(pixels_); }
    bool operator==(const Picture&) const = default;

private:
    std::shared_ptr<Pixels> pixels_;
};

} // namespace redoubt
