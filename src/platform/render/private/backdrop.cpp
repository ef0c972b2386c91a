/*
 * Decides for each frame whether a stored image of the still world can stand in for drawing it,
 * and holds that image's colour and depth. The decision comes first. When it is to draw afresh,
 * the scene is already noted as drawn, so the caller must go on to begin and fill the image before
 * it is copied into a frame.
 */
#include "platform/render/private/backdrop.h"

namespace redoubt {

Backdrop::Use Backdrop::useFor(const Scene& scene, const Shadows& shadows, std::int64_t frame) {
    // A map that is being drawn into changes what the backdrop's surfaces read.
    if (!shadows.fixedMapsSettled()) return Use::none;
    if (drawnFor_ == scene && fixedMapsDrawn_ == shadows.fixedMapsDrawn() && shadows.shadedCells().within(receivers_))
        return Use::kept;
    // After a draw at frame 100, a changed scene gets none up to frame 129 and is drawn at 130.
    // Nothing is noted in between, so a return to the old scene can still find its backdrop kept.
    if (drawnFor_ && frame - drawnAt_ < leastFramesBetweenDraws) return Use::none;
    drawnFor_ = scene;
    fixedMapsDrawn_ = shadows.fixedMapsDrawn();
    receivers_ = shadows.shadedCells().grown(roomAroundMovingShadows);
    drawnAt_ = frame;
    return Use::drawn;
}

void Backdrop::begin(glm::ivec2 size, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The buffers get new storage just when the size changes.
    if (size != size_) {
        size_ = size;
        const auto attach = [&](GLenum point, GLuint buffer, GLenum storage) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, storage, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
        };
        // As the world's canvas has them, since depth is copied only between alike buffers.
        attach(GL_COLOR_ATTACHMENT0, colour_, GL_RGBA8);
        attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
        gl::requireCompleteFramebuffer();
    }
    const glm::ivec2 margin = viewportMarginOf(size);
    glViewport(-margin.x, -margin.y, size.x + 2 * margin.x, size.y + 2 * margin.y);
    gl::setBlending(gl::Blending::opaque);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Backdrop::copyInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace redoubt
