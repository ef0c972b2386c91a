#include "platform/render/private/smooth_canvas.h"

#include "platform/render/private/view.h"

namespace redoubt {
namespace {

/// Loops of a fixed length, over memory that does not overlap, become vector instructions.
constexpr std::size_t block = 16;

/// Opaque, with the first and third channels swapped when `swap` is all ones, and kept when it is 0.
std::uint32_t onScreen(std::uint32_t pixel, std::uint32_t swap) {
    const std::uint32_t swapped = (pixel & 0x0000ff00) | (pixel << 16 & 0x00ff0000) | (pixel >> 16 & 0x000000ff);
    return (pixel & ~swap) | (swapped & swap) | 0xff000000;
}

void copyBlock(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, std::uint32_t swap) {
    for (std::size_t i = 0; i < block; ++i) to[i] = onScreen(from[i], swap);
}

/// Rows of a picture four bytes a pixel, red first and from the bottom, into the same rows of the screen.
void copyToScreen(std::span<const std::uint32_t> picture, glm::ivec2 size, const ScreenMemory& screen, int firstRow,
                  int rows) {
    const auto width = std::size_t(size.x);
    const std::uint32_t swap = screen.redFirst ? 0 : ~0u;
    for (int row = firstRow; row < firstRow + rows; ++row) {
        const std::uint32_t* from = &picture[std::size_t(row) * width];
        std::uint32_t* to = &screen.pixels[std::size_t(size.y - 1 - row) * screen.pitch];
        std::size_t x = 0;
        for (; x + block <= width; x += block) copyBlock(from + x, to + x, swap);
        for (; x < width; ++x) to[x] = onScreen(from[x], swap);
    }
}

} // namespace

SmoothCanvas::SmoothCanvas(glm::ivec2 size, GLenum format, Method method) : size_(size) {
    if (method == Method::filter) {
        filter_ = std::make_unique<EdgeFilter>(size);
        filtered_.emplace(size, GL_RGBA8);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLenum point, GLuint buffer, GLenum storage) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, filter_ ? 0 : 4, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    // A filtered world is drawn straight into the texture that its smoothed pixels go back into.
    if (filtered_)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, filtered_->texture(), 0);
    else
        attach(GL_COLOR_ATTACHMENT0, colour_, format);
    attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
    gl::requireCompleteFramebuffer();
}

void SmoothCanvas::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const glm::ivec2 margin = viewportMarginOf(size_);
    glViewport(-margin.x, -margin.y, size_.x + 2 * margin.x, size_.y + 2 * margin.y);
}

bool SmoothCanvas::resolveInto(GLuint framebuffer, OverlayLayer* over, const ScreenMemorySource& memory) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const auto copyOut = [&](int firstRow, int rows) {
        glBlitFramebuffer(0, firstRow, size_.x, firstRow + rows, 0, firstRow, size_.x, firstRow + rows,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (!filter_) {
        copyOut(0, size_.y);
        return false;
    }
    const auto rowsFrom = [&](int firstRow) {
        return &filter_->pixels()[std::size_t(firstRow) * std::size_t(size_.x)];
    };
    const auto layOver = [&](int firstRow, int rows) {
        if (over) over->layOver({rowsFrom(firstRow), std::size_t(rows) * std::size_t(size_.x)}, firstRow);
    };
    const auto read = [&](int firstRow, int rows) {
        glReadPixels(0, firstRow, size_.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, rowsFrom(firstRow));
    };

    // Straight into the screen's memory, each band on the thread that smoothed it: handed back to the driver, the
    // picture would be copied into a texture, from that into the window, and from there to the screen.
    const std::optional<ScreenMemory> screen = memory ? memory(size_) : std::nullopt;
    if (screen && screen->size == size_ && screen->pitch >= std::size_t(size_.x) &&
        screen->pixels.size() >= screen->pitch * std::size_t(size_.y - 1) + std::size_t(size_.x)) {
        filter_->apply(
            read, [](int, int) {},
            [&](int firstRow, int rows) {
                layOver(firstRow, rows);
                copyToScreen(filter_->pixels(), size_, *screen, firstRow, rows);
            });
        return true;
    }

    gl::bind(gl::Unit::picture, filtered_->texture());
    filter_->apply(
        read,
        [&](int firstRow, int rows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size_.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            rowsFrom(firstRow));
            // Each band is copied out while those after it are still being smoothed.
            copyOut(firstRow, rows);
        },
        over ? std::function<void(int, int)>(layOver) : nullptr);
    return false;
}

} // namespace redoubt
