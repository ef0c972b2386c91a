#pragma once

#include <deque>
#include <unordered_map>

#include "platform/render/mesh_renderer.h"
#include "platform/render/private/triangles.h"

namespace redoubt {

/// One mesh as it stands in the world in this frame.
struct Surface {
    DetailLevels* mesh;
    const MeshData* source; ///< For what it was modelled with.
    const Material* material;
    const Mat4* toWorld;
    Bounds bounds;
    int layer;
    bool fixed;
    bool castsShadows;
    float nearest = 0;
    float farthest = unlimited;
    int lightMap = -1;

    bool isTransparent() const;
    bool isInRangeOf(Vec3 eye) const;
    /// Adds the triangles that face `eye`, without the detail below `tolerance`; both are in the world.
    TriangleList::Run addTo(TriangleList& list, Vec4 eye, float tolerance,
                            const std::optional<TriangleList::Sieve>& sieve) const;
};

/// All that the active mesh renderers show. Large meshes are cut up so that they can be culled, and small fixed ones
/// are merged so that they need few draws.
class Surfaces {
public:
    void gather();

    const std::vector<Surface>& all() const { return all_; }
    /// Changes whenever the shadows of the fixed surfaces would.
    std::uint64_t fixedSignature() const { return fixedSignature_; }
    /// Changes whenever any fixed surface would look different from the same place.
    std::uint64_t stillSignature() const { return stillSignature_; }

private:
    /// Cuts up the meshes that have not been seen before, side by side.
    void cutUpNew(const std::vector<const MeshRenderer*>& renderers);
    void addAlone(const MeshRenderer& renderer);
    void forgetUnusedScenery();
    void merge(const std::vector<const MeshRenderer*>& renderers);
    std::vector<DetailLevels>& piecesOf(const MeshData& mesh);

    std::vector<Surface> all_;
    std::uint64_t fixedSignature_ = 0;
    std::uint64_t stillSignature_ = 0;
    std::unordered_map<const MeshData*, std::vector<DetailLevels>> pieces_;

    std::uint64_t mergedSignature_ = 0;
    std::deque<std::vector<SurfaceVertex>> mergedVertices_;
    std::deque<DetailLevels> mergedMeshes_;
    std::vector<Surface> merged_;
};

} // namespace redoubt
