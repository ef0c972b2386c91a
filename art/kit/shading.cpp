/*
 * Scales corner colours in place, first by how enclosed they are, then by a pseudo-random factor
 * for their plane. occlude() gathers the opaque faces of all the meshes into one RayCaster, so
 * that meshes shade one another, and takes one sample per junction; vary() treats meshes singly.
 * Both multiply the colours already there, so a second call on the same meshes compounds the
 * effect.
 */
#include "kit/shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "kit/random.h"
#include "kit/ray_caster.h"

namespace art {
namespace {

constexpr int rayCount = 20;

/// Directions about +z, denser where they bring more light.
std::array<Vec3, rayCount> hemisphere() {
    std::array<Vec3, rayCount> rays;
    for (int i = 0; i < rayCount; ++i) {
        // The square root spreads the rays evenly over a disc. Lifting them to the sphere makes
        // them denser near +z, so the plain average in enclosure() is already weighted by the
        // cosine.
        const float spread = std::sqrt((i + 0.5f) / rayCount), angle = i * 137.5f;
        rays[i] = {spread * cosDegrees(angle), spread * sinDegrees(angle), std::sqrt(1 - spread * spread)};
    }
    return rays;
}

std::array<int, 3> cellOf(Vec3 v, float cellsPerUnit) {
    // The 0.43 moves cell borders away from round values: 0 lies inside a cell, so rounding noise
    // of either sign doesn't split equal inputs.
    const auto cell = [&](float value) { return static_cast<int>(std::floor(value * cellsPerUnit + 0.43f)); };
    return {cell(v.x), cell(v.y), cell(v.z)};
}

/// The corners that meet at one point of one plane. They share one sample, so that no seam shows between them.
struct Junction {
    Vec3 normal;
    Vec3 sampleSum;
    std::vector<Corner*> corners;
};

/// 0 in the open, 1 when enclosed.
float enclosure(const RayCaster& caster, Vec3 point, Vec3 normal, float reach) {
    static const auto rays = hemisphere();
    const Rotation toSurface = Rotation::facing(normal);
    float sum = 0;
    for (Vec3 ray : rays) {
        // From in front, a hit at half the reach counts 0.75 and one near the far end almost 0.
        const auto hit = caster.cast(point, toSurface * ray, reach);
        // A corner buried in another solid would otherwise blacken the part of its face that shows.
        if (hit) sum += hit->fromBehind ? 0.55f : 1 - (hit->distance / reach) * (hit->distance / reach);
    }
    return sum / rayCount;
}

void occlude(const std::vector<Mesh*>& meshes, const Shading& shading) {
    Bounds bounds;
    std::vector<const Face*> blockers;
    for (const Mesh* mesh : meshes)
        for (const Face& face : mesh->faces) {
            for (const Corner& corner : face.corners) bounds.include(corner.position);
            if (!face.material.transparent) blockers.push_back(&face);
        }
    if (blockers.empty()) return;
    // Unless it is set, reach is 15% of the meshes' diagonal, at most 2: a diagonal of 4 gives
    // 0.6. The floor is left out of the bounds, as its size would swamp this.
    const float reach = shading.reach > 0 ? shading.reach : std::min(length(bounds.size()) * 0.15f, 2.f);
    const Face floor{{{{-500, 0, -500}}, {{-500, 0, 500}}, {{500, 0, 500}}, {{500, 0, -500}}}};
    if (shading.onGround) blockers.push_back(&floor);
    const RayCaster caster(blockers);

    std::map<std::array<std::array<int, 3>, 2>, Junction> junctions;
    for (Mesh* mesh : meshes)
        for (Face& face : mesh->faces) {
            // These faces keep their colour here, though an opaque unlit one still blocks rays.
            if (face.material.unlit || face.material.transparent) continue;
            const Vec3 normal = face.normal(), centre = face.centre();
            for (Corner& corner : face.corners) {
                Junction& junction = junctions[{cellOf(corner.position, 2000), cellOf(normal, 4)}];
                const Vec3 inward = centre - corner.position;
                junction.normal = normal;
                // Pulls the sample off the edge towards the face's centre. Where faces surround
                // the corner, the pulls tend to cancel.
                junction.sampleSum +=
                    corner.position + normalised(inward) * std::min(length(inward) * 0.25f, reach * 0.2f);
                // The pointers hold because no face or corner is added before the colours are
                // written.
                junction.corners.push_back(&corner);
            }
        }
    // Raises the origin off its own face, which the rays could otherwise meet at once.
    const float lift = std::max(reach * 0.01f, shading.clearance);
    for (auto& [key, junction] : junctions) {
        const Vec3 point = junction.sampleSum / junction.corners.size() + junction.normal * lift;
        const float light = 1 - shading.occlusion * enclosure(caster, point, junction.normal, reach);
        for (Corner* corner : junction.corners) corner->colour = corner->colour.shade(light);
    }
}

void vary(Mesh& mesh, float variation) {
    for (Face& face : mesh.faces) {
        if (face.material.unlit) continue;
        const Vec3 normal = face.normal();
        const auto [x, y, z] = cellOf(normal, 16);
        const int plane = cellOf({dot(normal, face.centre())}, 50)[0];
        // Normal cells run from -16 to 16, so a step of 64 per plane keeps parallel planes at
        // different offsets from sharing a lattice point. Coplanar faces share one, up to rounding
        // at cell borders, so a triangulated cap looks whole.
        const float light = 1 + variation * latticeNoise(x + plane * 64, y, z);
        for (Corner& corner : face.corners) corner.colour = corner.colour.shade(light);
    }
}

} // namespace

void shade(const std::vector<Mesh*>& meshes, const Shading& shading) {
    if (shading.occlusion > 0) occlude(meshes, shading);
    for (Mesh* mesh : meshes) vary(*mesh, shading.variation);
}

} // namespace art
