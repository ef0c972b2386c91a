#include "platform/render/private/smooth_canvas.h"

#include "platform/render/private/view.h"

namespace redoubt {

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

void SmoothCanvas::resolveInto(GLuint framebuffer, OverlayLayer* over) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const auto copyOut = [&](int firstRow, int rows) {
        glBlitFramebuffer(0, firstRow, size_.x, firstRow + rows, 0, firstRow, size_.x, firstRow + rows,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (!filter_) {
        copyOut(0, size_.y);
        return;
    }
    gl::bind(gl::Unit::picture, filtered_->texture());
    const auto rowsFrom = [&](int firstRow) {
        return &filter_->pixels()[std::size_t(firstRow) * std::size_t(size_.x)];
    };
    const auto layOver = [&](int firstRow, int rows) {
        over->layOver({rowsFrom(firstRow), std::size_t(rows) * std::size_t(size_.x)}, firstRow);
    };
    filter_->apply(
        [&](int firstRow, int rows) {
            glReadPixels(0, firstRow, size_.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, rowsFrom(firstRow));
        },
        [&](int firstRow, int rows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, size_.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            rowsFrom(firstRow));
            // Each band is copied out while those after it are still being smoothed.
            copyOut(firstRow, rows);
        },
        over ? std::function<void(int, int)>(layOver) : nullptr);
}

} // namespace redoubt
