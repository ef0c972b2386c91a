#pragma once

#include <string>
#include <vector>

#include "kit/palette.h"
#include "kit/vector.h"

namespace art {

struct Material {
    bool unlit = false;
    bool transparent = false;
    /// A picture's asset name, or empty.
    std::string picture;

    bool operator==(const Material&) const = default;
};

struct Corner {
    Vec3 position;
    Colour colour;
    Vec2 uv;
};

/// A flat convex polygon. It is seen from the side to which `cross(b - a, c - a)` points.
struct Face {
    std::vector<Corner> corners;
    Material material;

    Vec3 normal() const;
    Vec3 centre() const;
};

struct Bounds {
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};

    void include(Vec3 point);
    Vec3 size() const { return high - low; }
    Vec3 centre() const { return (low + high) / 2; }
};

/// Flat-shaded geometry, as a value. Each operation returns a changed copy, so that they chain:
/// `box({1, 2, 1}, wood).turned(0, 30, 0).at(4, 1, 0) + sphere(1, stone)`.
class Mesh {
public:
    std::vector<Face> faces;

    Mesh& operator+=(const Mesh& other);
    Bounds bounds() const;

    /// Moved by this much.
    [[nodiscard]] Mesh at(Vec3 offset) const;
    [[nodiscard]] Mesh at(float x, float y, float z) const { return at({x, y, z}); }
    /// Moved up or down until its lowest point is at y = 0.
    [[nodiscard]] Mesh grounded() const;
    /// Turned about the origin, by degrees about z, then x, then y.
    [[nodiscard]] Mesh turned(float x, float y, float z) const { return turned(Rotation::fromAngles({x, y, z})); }
    [[nodiscard]] Mesh turned(Rotation rotation) const;
    [[nodiscard]] Mesh turnedAbout(Vec3 pivot, Vec3 angles) const;
    /// Lays a shape that stands along +y, such as a cylinder, along +x or +z.
    [[nodiscard]] Mesh alongX() const { return turned(0, 0, -90); }
    [[nodiscard]] Mesh alongZ() const { return turned(90, 0, 0); }
    /// Scaled about the origin. A negative factor reflects.
    [[nodiscard]] Mesh scaled(float x, float y, float z) const;
    [[nodiscard]] Mesh scaled(float k) const { return scaled(k, k, k); }

    /// Its reflection across x = 0, alone.
    [[nodiscard]] Mesh flipped() const { return scaled(-1, 1, 1); }
    /// Itself together with its reflection across x = 0.
    [[nodiscard]] Mesh mirrored() const;
    /// `count` copies, each one `step` further.
    [[nodiscard]] Mesh repeated(int count, Vec3 step) const;
    /// `count` copies spread evenly around the y axis.
    [[nodiscard]] Mesh around(int count) const;
    [[nodiscard]] Mesh insideOut() const;
    /// Seen from both sides, for leaves and cloth.
    [[nodiscard]] Mesh twoSided() const;
    /// Each point pushed up to `reach` astray; points that met still meet.
    [[nodiscard]] Mesh roughened(float reach, int seed = 0) const;

    [[nodiscard]] Mesh painted(Colour colour) const;
    /// Every colour moved `amount` of the way to this one.
    [[nodiscard]] Mesh tinted(Colour colour, float amount) const;
    /// Each face up to `amount` lighter or darker.
    [[nodiscard]] Mesh mottled(float amount, int seed = 0) const;
    /// Drawn at full brightness whatever the light.
    [[nodiscard]] Mesh glowing() const;
    [[nodiscard]] Mesh translucent(float opacity) const;
    /// Shows a picture, tinted by the corners' colours. `panel` is the shape that has picture coordinates.
    [[nodiscard]] Mesh textured(const std::string& picture) const;

    /// With `change(Corner&)` applied to every corner: for bends and gradients.
    template <class Change>
    [[nodiscard]] Mesh withCorners(Change change) const {
        Mesh result = *this;
        for (Face& face : result.faces)
            for (Corner& corner : face.corners) change(corner);
        return result;
    }

    /// With each face painted `choose(centre, normal, colour)`: for camouflage, bellies and snow caps.
    template <class Choose>
    [[nodiscard]] Mesh paintedBy(Choose choose) const {
        Mesh result = *this;
        for (Face& face : result.faces) {
            const Colour colour = choose(face.centre(), face.normal(), face.corners[0].colour);
            for (Corner& corner : face.corners) corner.colour = colour;
        }
        return result;
    }
};

Mesh operator+(Mesh a, const Mesh& b);

} // namespace art
