#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

namespace redoubt {

/// The memory that a window shows, where a frame that was finished on the processor can be written straight, rather
/// than handed back to the driver to be copied out twice more.
struct ScreenMemory {
    /// Rows from the top, four bytes a pixel.
    std::span<std::uint32_t> pixels;
    glm::ivec2 size;
    std::size_t pitch = 0; ///< In pixels, from the start of one row to the next.
    bool redFirst = false; ///< Otherwise blue comes first, as a desktop's screen usually keeps it.
};

/// Asked for the memory once the frame's size is settled: nothing when the window cannot show a frame so, at that
/// size.
using ScreenMemorySource = std::function<std::optional<ScreenMemory>(glm::ivec2 size)>;

} // namespace redoubt
