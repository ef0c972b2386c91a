#pragma once

#include <memory>

#include "platform/assets/image_file.h"
#include "platform/render/draw_list.h"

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

    /// Into the window, which is as large as `screen().size`.
    void draw(const DrawList& overlay);
    /// The same frame off screen, read back.
    Bitmap capture(const DrawList& overlay = {});
    /// Draws off screen and waits until that is done, for measuring.
    void drawUnseen(const DrawList& overlay);

    /// Of the last frame's meshes, shadows included.
    Statistics statistics() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};

} // namespace redoubt
