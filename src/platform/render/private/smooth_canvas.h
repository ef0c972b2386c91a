#pragma once

#include <memory>

#include "platform/render/private/gl_objects.h"

namespace redoubt {

/// Where the world is drawn, to be copied out with smooth edges.
class SmoothCanvas {
public:
    enum class Method {
        samples, ///< Several to a pixel: the finest, and nearly free on a graphics card.
        filter,  ///< Blurs along edges afterwards, at a quarter of what samples cost a software driver.
    };

    SmoothCanvas(glm::ivec2 size, GLenum format, Method method);

    glm::ivec2 size() const { return size_; }
    void begin() const;
    /// The destination has the same size and format.
    void resolveInto(GLuint framebuffer) const;

private:
    struct Filter {
        explicit Filter(glm::ivec2 size);

        gl::Canvas rough;
        gl::Program program;
        gl::VertexArray noVertices;
    };

    glm::ivec2 size_;
    gl::Renderbuffer colour_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
    std::unique_ptr<Filter> filter_;
};

} // namespace redoubt
