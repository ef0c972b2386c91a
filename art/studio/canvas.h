#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace art {

/// A closed shape in pixels from the top left.
struct Outline {
    std::vector<glm::vec2> points;

    static Outline box(glm::vec2 from, glm::vec2 to);
    static Outline ellipse(glm::vec2 centre, glm::vec2 radii);
    static Outline line(glm::vec2 from, glm::vec2 to, float width);

    /// Scaled and turned about the origin, then moved.
    Outline placed(glm::vec2 position, glm::vec2 scale, float degrees = 0) const;
};

/// A colour written as 0xRRGGBB.
glm::vec4 ink(unsigned rgb, float opacity = 1);

/// One colour, or a blend from one height to another.
struct Paint {
    Paint(glm::vec4 colour) : top(colour), bottom(colour) {}
    Paint(glm::vec4 top, float topY, glm::vec4 bottom, float bottomY)
        : top(top), bottom(bottom), topY(topY), bottomY(bottomY) {}

    glm::vec4 top, bottom;
    float topY = 0, bottomY = 1;
};

/// One frame of a film, painted with smooth-edged shapes.
class Canvas {
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;

    void fill(const Outline& outline, const Paint& paint);
    void fill(const std::vector<Outline>& figure, glm::vec2 position, glm::vec2 scale, float degrees,
              const Paint& paint);
    /// Lays a colour over the whole frame.
    void wash(const Paint& paint);
    /// Adds light that fades to nothing at the radii.
    void glow(glm::vec2 centre, glm::vec2 radii, glm::vec4 light);

    glm::vec3 pixel(int x, int y) const { return glm::min(pixels_[y * width + x], 1.f); }

private:
    std::vector<glm::vec3> pixels_ = std::vector<glm::vec3>(width * height);
};

} // namespace art
