#pragma once

#include <glm/gtc/type_precision.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace redoubt {

/// A direction of length 1, in 127ths.
inline glm::i8vec4 packNormal(Vec3 normal) {
    return {normal * 127.0f + glm::sign(normal) * 0.5f, 0};
}
inline glm::u8vec4 packColour(Color colour) {
    return glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// Triangles of one material, in the space of their node.
struct MeshData {
    /// Packed, since a place has a million of them.
    struct Vertex {
        Vec3 position;
        glm::i8vec4 normal;
        glm::u8vec4 colour{255};
    };

    std::vector<Vertex> vertices;
    /// One for each vertex, or none: few meshes have a picture, and the others would carry a third more.
    std::vector<Vec2> uvs;
    /// Three for each triangle (a, b, c), whose outward side is cross(b - a, c - a).
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    std::string materialName;
    Color tint{1};
    std::string picture; ///< The name of a picture asset; empty for none.
    bool unlit = false;
    bool transparent = false;
    bool doubleSided = false;
};

struct ModelNode {
    std::string name;
    int parent = -1; ///< An earlier node, or -1 at the top.
    Vec3 position;
    Quat rotation = noRotation;
    Vec3 scale{1};
    std::vector<MeshData> meshes; ///< Empty for a joint or a marker.
};

/// The motion of named nodes over time. Values between keys are blended in a straight line.
struct ClipData {
    template <class Value>
    struct Keys {
        std::vector<float> times;
        std::vector<Value> values;
    };

    /// Local values; a kind with no keys is left as it is.
    struct Track {
        std::string node;
        Keys<Vec3> position;
        Keys<Quat> rotation;
        Keys<Vec3> scale;
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
};

/// A model as loaded, in the game's space.
struct ModelAsset {
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<ClipData> clips;
};

/// The model "props/crate" from assets/models/props/crate.glb, read once and kept. A missing or damaged file is fatal.
const ModelAsset& loadModel(std::string_view name);
/// Has a thread of its own read a model in the background, so that `loadModel` later finds it read, or waits less.
void prefetchModel(std::string_view name);

} // namespace redoubt
