/*
 * Turns the enabled mesh renderers into the flat list of surfaces that a frame is drawn from.
 * `gather` sends each renderer one of two ways: small, plain, fixed ones are baked into shared
 * meshes in world space, and the others are listed piece by piece with their own matrix and
 * material. Pieces are cut once per mesh and kept by the mesh's address, and the merged meshes are
 * rebuilt only when the signature of what goes into them changes. The surfaces own nothing: they
 * point into those two stores, the renderers and their objects, so a list is good only until the
 * next `gather`.
 */
#include "platform/render/private/surfaces.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <glm/gtc/matrix_inverse.hpp>
#include <unordered_set>

#include "platform/render/lighting.h"
#include "platform/scene/find.h"

namespace redoubt {
namespace {

/// Small enough to cull closely, large enough that the draws themselves cost little.
constexpr std::size_t trianglesPerPiece = 1200;
/// A newly opened place brings hundreds of meshes to cut up at once, which this many threads share.
constexpr unsigned cuttingThreads = 4;

// Runs on several threads at once under `cutUpNew`, each with a different mesh, so it must not
// write to anything shared.
std::vector<DetailLevels> piecesCutFrom(const MeshData& mesh) {
    std::vector<DetailLevels> pieces;
    for (auto& piece : partitioned({mesh.vertices, mesh.uvs, mesh.indices}, trianglesPerPiece))
        pieces.emplace_back(mesh.vertices, mesh.uvs, std::move(piece));
    return pieces;
}

// Merged vertices are already in the world, so their surfaces point at this matrix. They keep its
// address, hence a constant that outlives them.
const Mat4 unmoved{1};
const Material plainMaterial;

void append(Geometry& geometry, const MeshData& mesh, const Mat4& toWorld) {
    // The mesh's indices count from its own first vertex: with 100 vertices already in the group,
    // its index 5 becomes 105.
    const auto first = std::uint32_t(geometry.vertices.size());
    // The inverse transpose keeps normals upright on surfaces that are stretched unevenly. It
    // changes their length, so they are made unit again before packing.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toWorld));
    for (const auto& vertex : mesh.vertices)
        geometry.vertices.push_back(
            {toWorld * Vec4(vertex.position, 1), packNormal(unit(turnNormal * Vec3(vertex.normal))), vertex.colour});

    // A mirroring matrix turns front faces into back faces. Reading the indices backwards undoes
    // that: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        geometry.indices.push_back(first + mesh.indices[mirrored ? mesh.indices.size() - 1 - i : i]);
}

// Merged surfaces are all drawn with `plainMaterial`, so a material that differs in any of these
// would lose its look.
bool isPlain(const Material& material) {
    return material.tint == Color(1) && !material.picture && material.blend == Material::Blend::asModelled &&
           !material.unlit && material.gloss == 0;
}

bool canMerge(const MeshRenderer& renderer) {
    // Under 1800 indices, which is 600 triangles or half a piece. Pictures and tints are ruled out
    // because merging keeps neither texture places nor a tint for each mesh.
    const auto small = [](const MeshData& mesh) {
        return mesh.indices.size() < 3 * trianglesPerPiece / 2 && !mesh.transparent && mesh.picture.empty() &&
               mesh.tint == Color(1);
    };
    // A range of distances is measured from the object's own origin, and a light map needs texture
    // places; both are lost in a merged mesh.
    return renderer.fixed && renderer.nearest == 0 && renderer.farthest == unlimited && renderer.lightMap < 0 &&
           isPlain(renderer.material) && std::ranges::all_of(renderer.meshes(), small);
}

// Each step multiplies what came before, so the order of the renderers counts as well as their
// values.
void sign(std::uint64_t& signature, const MeshRenderer& renderer) {
    constexpr std::uint64_t prime = 0x100000001b3;
    const SceneObject& object = renderer.object();
    signature = (signature + renderer.id() + 1) * prime;
    signature = (signature + object.placeVersion()) * prime;
    // Two facts in one number: layer 3 gives 7 with shadows and 6 without.
    signature = (signature + std::uint64_t(object.layer() * 2 + renderer.castsShadows)) * prime;
}

/// Whatever of a fixed renderer shows: `sign` and all that its material and light map hold.
void signLook(std::uint64_t& signature, const MeshRenderer& renderer) {
    constexpr std::uint64_t prime = 0x100000001b3;
    const auto add = [&](auto value) { signature = (signature + std::hash<decltype(value)>()(value)) * prime; };
    // The address tells one picture from another, and the revision tells when the same one has
    // been written to.
    const auto addPicture = [&](const Picture& picture) {
        add(static_cast<const void*>(picture.pixels().get()));
        add(picture ? picture.pixels()->revision : 0u);
    };
    sign(signature, renderer);
    const Material& material = renderer.material;
    for (int channel = 0; channel < 4; ++channel) add(material.tint[channel]);
    addPicture(material.picture);
    add(material.textureOffset.x);
    add(material.textureOffset.y);
    add(int(material.blend));
    add(material.unlit);
    add(material.gloss);
    for (const auto& [name, value] : material.floats) add(value);
    add(renderer.nearest);
    add(renderer.farthest);
    add(renderer.lightMap);
    // A light map of -1 becomes a huge number when cast, so this one comparison turns away
    // negative indices too.
    if (std::size_t(renderer.lightMap) < lightMaps().size()) addPicture(lightMaps()[std::size_t(renderer.lightMap)]);
}

} // namespace

bool Surface::isTransparent() const {
    return source->transparent || material->blend != Material::Blend::asModelled || material->tint.a < 1;
}

// Measured to the object's origin, so all pieces of a mesh come and go together. The near end is
// included and the far end is not: of two renderers with ranges 0-50 and 50-100, exactly one shows
// at 50.
bool Surface::isInRangeOf(Vec3 eye) const {
    const float distance = glm::distance(eye, Vec3((*toWorld)[3]));
    return distance >= nearest && distance < farthest;
}

TriangleList::Run Surface::addTo(TriangleList& list, Vec4 eye, float tolerance,
                                 const std::optional<TriangleList::Sieve>& sieve) const {
    const Mat4& matrix = *toWorld;
    // The tolerance is in the world but levels are chosen in the mesh's space. The largest scale
    // is the strictest: 0.1 under scales of 1, 2 and 4 becomes 0.025.
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    return list.add(mesh->level(tolerance / scale),
                    source->doubleSided ? TriangleList::everywhere : glm::affineInverse(matrix) * eye, sieve);
}

void Surfaces::gather() {
    all_.clear();
    // Kept for the comparison at the end, while the new signature is built up from zero.
    const auto earlierSignature = std::exchange(fixedSignature_, 0);
    stillSignature_ = 0;
    std::uint64_t mergedSignature = 0;
    std::vector<const MeshRenderer*> mergeable, alone;
    for (const auto& renderer : findAll<MeshRenderer>()) {
        if (!renderer->isEnabled()) continue;
        if (renderer->fixed && renderer->castsShadows) sign(fixedSignature_, *renderer);
        if (renderer->fixed) signLook(stillSignature_, *renderer);
        if (canMerge(*renderer)) {
            sign(mergedSignature, *renderer);
            mergeable.push_back(renderer.get());
        } else {
            alone.push_back(renderer.get());
        }
    }
    // Must come before `addAlone`, which would otherwise cut each new mesh by itself on this
    // thread.
    cutUpNew(alone);
    for (const MeshRenderer* renderer : alone) addAlone(*renderer);
    // Stores the new signature and compares the old one in a single step. When the last mergeable
    // renderer goes, the signature falls to 0 and `merge` runs with nothing, which empties the
    // store.
    if (std::exchange(mergedSignature_, mergedSignature) != mergedSignature) merge(mergeable);
    all_.insert(all_.end(), merged_.begin(), merged_.end());
    if (fixedSignature_ != earlierSignature) forgetUnusedScenery();
}

void Surfaces::forgetUnusedScenery() {
    // Relies on `all_` being complete: pieces missing from it are erased, and a surface added
    // earlier but left out would point at freed memory.
    std::unordered_set<const MeshData*> used;
    for (const Surface& surface : all_) used.insert(surface.source);
    // What is small may be waiting in a pool, and costs little to keep.
    std::erase_if(pieces_, [&](const auto& entry) { return entry.second.size() > 1 && !used.contains(entry.first); });
}

void Surfaces::addAlone(const MeshRenderer& renderer) {
    // The surfaces keep this address, so it must be the matrix that the object itself holds and
    // not a copy.
    const Mat4& toWorld = renderer.object().worldMatrix();
    // What shows only from some distance on casts no shadow, whatever its renderer says.
    for (const MeshData& mesh : renderer.meshes())
        for (DetailLevels& piece : piecesOf(mesh))
            all_.push_back({&piece, &mesh, &renderer.material, &toWorld, piece.bounds().transformed(toWorld),
                            renderer.object().layer(), renderer.fixed, renderer.castsShadows && renderer.nearest == 0,
                            renderer.nearest, renderer.farthest, renderer.lightMap});
}

void Surfaces::merge(const std::vector<const MeshRenderer*>& renderers) {
    struct Group {
        Surface surface;
        Geometry geometry;
    };
    // The key holds what a surface can have only one value of, so meshes that differ in any of it
    // need separate draws.
    std::map<std::tuple<int, bool, bool, bool>, Group> groups;
    for (const MeshRenderer* renderer : renderers) {
        const int layer = renderer->object().layer();
        for (const MeshData& mesh : renderer->meshes()) {
            Group& group = groups[{layer, renderer->castsShadows, mesh.unlit, mesh.doubleSided}];
            // Set anew for each mesh, so the last one stays as `source`. Any would do, as the key
            // and `canMerge` make them agree in how they are drawn. The mesh and bounds follow
            // once the group is cut up.
            group.surface = {nullptr, &mesh, &plainMaterial, &unmoved, {}, layer, true, renderer->castsShadows};
            append(group.geometry, mesh, renderer->object().worldMatrix());
        }
    }

    merged_.clear();
    mergedMeshes_.clear();
    mergedVertices_.clear();
    for (auto& [kind, group] : groups) {
        const auto& vertices = mergedVertices_.emplace_back(std::move(group.geometry.vertices));
        for (auto& piece : partitioned({vertices, {}, group.geometry.indices}, trianglesPerPiece)) {
            // `merged_` keeps this address. A deque leaves its elements in place as it grows at
            // the end, where a vector would move them.
            group.surface.mesh = &mergedMeshes_.emplace_back(vertices, std::span<const Vec2>(), std::move(piece));
            group.surface.bounds = group.surface.mesh->bounds();
            merged_.push_back(group.surface);
        }
    }
}

void Surfaces::cutUpNew(const std::vector<const MeshRenderer*>& renderers) {
    // A mesh shared by several renderers is listed once, as only the first `try_emplace` is new.
    // The pointers to the entries stay good while the map grows.
    std::vector<std::pair<const MeshData*, std::vector<DetailLevels>*>> fresh;
    for (const MeshRenderer* renderer : renderers)
        for (const MeshData& mesh : renderer->meshes())
            if (const auto [entry, isNew] = pieces_.try_emplace(&mesh); isNew)
                fresh.emplace_back(&mesh, &entry->second);
    if (fresh.empty()) return;

    // Hands each index to exactly one thread. The map itself is not touched meanwhile, only the
    // separate entries in it.
    std::atomic<std::size_t> next = 0;
    const auto cutUp = [&] {
        for (std::size_t i; (i = next++) < fresh.size();) *fresh[i].second = piecesCutFrom(*fresh[i].first);
    };
    // This thread cuts too, so ten new meshes start three helpers and a single one starts none.
    // Declared after all that the helpers use: should `cutUp` throw here, the futures still wait
    // for them before those locals go.
    std::vector<std::future<void>> helpers;
    for (unsigned helper = 1; helper < std::min<std::size_t>(cuttingThreads, fresh.size()); ++helper)
        helpers.push_back(std::async(std::launch::async, cutUp));
    cutUp();
    for (auto& helper : helpers) helper.get();
}

// What counts is that there is an entry, not that it holds pieces, so a mesh that yields none is
// not cut again.
std::vector<DetailLevels>& Surfaces::piecesOf(const MeshData& mesh) {
    const auto [entry, isNew] = pieces_.try_emplace(&mesh);
    if (isNew) entry->second = piecesCutFrom(mesh);
    return entry->second;
}

} // namespace redoubt
