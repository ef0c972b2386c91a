#include "platform/render/private/smooth_canvas.h"

#include "platform/render/private/shaders.h"

namespace redoubt {

SmoothCanvas::Filter::Filter(glm::ivec2 size) : rough(size, GL_RGBA8), program("", shaders::wholeScreenVertex, shaders::edgeFilterFragment) {
    program.set("texel", 1.0f / Vec2(size));
}

SmoothCanvas::SmoothCanvas(glm::ivec2 size, GLenum format, Method method) : size_(size) {
    if (method == Method::filter) filter_ = std::make_unique<Filter>(size);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLenum point, GLuint buffer, GLenum storage) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, filter_ ? 0 : 4, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);
    if (filter_)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, filter_->rough.texture(), 0);
    else
        attach(GL_COLOR_ATTACHMENT0, colour_, format);
    gl::requireCompleteFramebuffer();
}

void SmoothCanvas::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void SmoothCanvas::resolveInto(GLuint framebuffer) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    if (!filter_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return;
    }
    gl::setBlending(gl::Blending::replace);
    filter_->program.use();
    gl::bind(gl::Unit::picture, filter_->rough.texture());
    glBindVertexArray(filter_->noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gl::bind(gl::Unit::picture, 0);
}

} // namespace redoubt
