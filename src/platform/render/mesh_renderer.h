#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/assets/model_asset.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace redoubt {

/// How one renderer departs from what its meshes were modelled with.
struct Material {
    enum class Blend { asModelled, transparent, additive };

    Color tint{1};   ///< Multiplies the colours; an opacity below 1 makes the surface transparent.
    Picture picture; ///< In place of the meshes' own.
    Vec2 textureOffset;
    Blend blend = Blend::asModelled;
    bool unlit = false;
    float gloss = 0; ///< 0 is matt; 1 gleams like oiled steel.

    /// Named numbers. "_panning" slides the picture along by that many widths a second.
    std::map<std::string, float, std::less<>> floats;
    float getFloat(std::string_view name) const;
};

/// Draws meshes at its object, while it is enabled.
class MeshRenderer final : public Component {
public:
    /// The meshes must outlast the run, as those of a loaded model do.
    explicit MeshRenderer(std::span<const MeshData> meshes) : meshes_(meshes) {}

    Material material;
    bool castsShadows = true;
    /// Promises that this hardly ever moves or changes, so its shadow is drawn once and it may be merged with its
    /// like. A change is still shown, at the price of a slow frame.
    bool fixed = false;
    /// Drawn while the camera is between these distances from the object. With `nearest` above 0 this is a
    /// stand-in for something finer, and casts no shadow.
    float nearest = 0;
    float farthest = unlimited;
    int lightMap = -1; ///< An index into `lightMaps()`.

    std::span<const MeshData> meshes() const { return meshes_; }
    /// In the world.
    Bounds bounds() const;

private:
    std::span<const MeshData> meshes_;
};

/// A white cube of side 1 around the origin.
std::span<const MeshData> cubeMesh();
/// A white square of side 1 around the origin, which faces up and is seen from both sides.
std::span<const MeshData> squareMesh();

} // namespace redoubt
