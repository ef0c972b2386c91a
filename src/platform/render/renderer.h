#pragma once

#include <functional>
#include <memory>

#include "platform/assets/image_file.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_memory.h"

namespace redoubt {

/// Draws the current runtime: its cameras in order of depth, then an overlay. It needs a window's context for as
/// long as it lives, and serves one runtime.
class Renderer {
public:
    struct Statistics {
        std::size_t triangles = 0;
        std::size_t draws = 0;
    };

    /// What does the drawing, which decides how edges are smoothed and how hard the renderer looks for work to skip.
    enum class Driver { graphicsCard, software };
    static Driver currentDriver();

    explicit Renderer(Driver driver = currentDriver());
    ~Renderer();

    /// Work that the caller does while the driver colours the world, such as the next frame's simulation. It runs
    /// once in each frame, when nothing that it changes can alter the frame any more; it must not draw.
    using Meanwhile = std::function<void()>;

    /// Into the window, which is as large as `screen().size` when the frame begins. A frame that is finished on the
    /// processor goes into the memory that `memory` gives, if it gives any: then the result is true, and the window
    /// is to show that memory rather than what the driver drew.
    bool draw(const DrawList& overlay, const Meanwhile& meanwhile = {}, const ScreenMemorySource& memory = {});
    /// The same frame off screen, read back.
    Bitmap capture(const DrawList& overlay = {}, const Meanwhile& meanwhile = {});
    /// Draws off screen and waits until that is done, for measuring.
    void drawUnseen(const DrawList& overlay, const Meanwhile& meanwhile = {});

    /// Of the last frame's meshes, shadows included.
    Statistics statistics() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

} // namespace redoubt
