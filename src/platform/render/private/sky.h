#pragma once

#include <future>

#include "platform/render/private/gl_objects.h"
#include "platform/render/private/view.h"

namespace redoubt {

/// The graded sky, with its sun and drifting clouds. It fills whatever nothing else has covered.
class Sky {
public:
    Sky();

    void draw(const View& view);

private:
    gl::Program program_;
    gl::Buffer vertices_;
    gl::VertexArray layout_;
    GLsizei vertexCount_;
    gl::Texture clouds_;
    /// Until the first draw, which hands them to the texture.
    const std::shared_future<std::vector<glm::u8vec2>>* cloudTexels_ = nullptr;
};

} // namespace redoubt
