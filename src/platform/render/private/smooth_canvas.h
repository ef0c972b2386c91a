#pragma once

#include <memory>
#include <optional>

#include "platform/render/private/edge_filter.h"
#include "platform/render/private/gl_objects.h"
#include "platform/render/private/overlay_layer.h"
#include "platform/render/screen_memory.h"

namespace redoubt {

/// Where the world is drawn, to be copied out with smooth edges.
class SmoothCanvas {
public:
    enum class Method {
        samples, ///< Several to a pixel: the finest, and nearly free on a graphics card.
        filter,  ///< Afterwards, on the processor: for a software driver, whose pictures lie in memory anyway.
    };

    SmoothCanvas(glm::ivec2 size, GLenum format, Method method);

    glm::ivec2 size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }
    void begin() const;
    /// Whether the world's pixels pass through the processor, where an overlay layer can be laid over them.
    bool isFiltered() const { return bool(filter_); }
    /// The destination has the same size and format. A filtered world has `over`, of the same size and read back
    /// already, laid over it once it is smooth, and goes instead into the memory that `memory` gives, if it gives
    /// any: then the result is true.
    bool resolveInto(GLuint framebuffer, OverlayLayer* over = nullptr, const ScreenMemorySource& memory = {});

private:
    glm::ivec2 size_;
    gl::Renderbuffer colour_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
    std::unique_ptr<EdgeFilter> filter_;
    std::optional<gl::Canvas> filtered_;
};

} // namespace redoubt
