/*
 * Thins out triangle meshes and cuts them into pieces small enough to cull. Thinning reduces
 * vertices to places, joins the places into connected pieces and groups them by grid cell; a
 * triangle survives if its corners end in three different groups and its piece is large enough.
 * Merging places and grouping them share one hashed search over 64-bit cell keys. Cutting stands
 * alone: it reorders a list of triangle numbers and leaves the vertices untouched.
 */
#include "platform/render/private/geometry.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace redoubt {
namespace {

constexpr std::uint32_t unassigned = ~0u;

/// For each key, the index of one of the keys equal to it: the same one for all of them.
std::vector<std::uint32_t> representatives(const std::vector<std::uint64_t>& keys) {
    // Linear probing needs a free slot to end on, which twice the number of keys guarantees. The
    // first key to arrive claims the slot, so a representative is the lowest equal index and
    // stands for itself: keys 7, 9, 7 give 0, 1, 0.
    std::vector<std::uint32_t> table(keys.size() * 2 + 1, unassigned);
    std::vector<std::uint32_t> result(keys.size());
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        std::size_t slot = (keys[i] * 0x9e3779b97f4a7c15ull >> 24) % table.size();
        while (table[slot] != unassigned && keys[table[slot]] != keys[i]) slot = (slot + 1) % table.size();
        if (table[slot] == unassigned) table[slot] = i;
        result[i] = table[slot];
    }
    return result;
}

/// Twenty bits for each axis, above three that are left free.
std::uint64_t cellOf(Vec3 position, float size) {
    // Off the round numbers, where modelled corners lie and rounding would part them.
    const glm::u64vec3 cell = glm::i64vec3(glm::floor(position / size + 0.37f)) & std::int64_t(0xfffff);
    // Bits 43 to 62 hold x, 23 to 42 y and 3 to 22 z. The mask wraps, so cells 1048576 apart on an
    // axis share a key; at a size of 0.001 that is about 1049 units.
    return cell.x << 43 | cell.y << 23 | cell.z << 3;
}

/// For each vertex, one vertex that stands for all those in the same place.
std::vector<std::uint32_t> weld(const Geometry& geometry) {
    std::vector<std::uint64_t> keys;
    for (const auto& vertex : geometry.vertices) keys.push_back(cellOf(vertex.position, 0.001f));
    return representatives(keys);
}

/// For each vertex, the length of the connected piece that it belongs to.
std::vector<float> pieceSizes(const Geometry& geometry, std::vector<std::uint32_t> parents) {
    // The welded vertices already form a forest in which each representative is its own parent.
    // Every search halves the path it walks, which keeps later ones short.
    const auto root = [&](std::uint32_t vertex) {
        while (parents[vertex] != vertex) vertex = parents[vertex] = parents[parents[vertex]];
        return vertex;
    };
    // Joins each corner to the first of its triangle: index 7 goes with index 6.
    for (std::size_t i = 0; i < geometry.indices.size(); ++i)
        parents[root(geometry.indices[i])] = root(geometry.indices[i - i % 3]);

    std::vector<Vec3> low(parents.size(), Vec3(1e9f)), high(parents.size(), Vec3(-1e9f));
    for (std::uint32_t i = 0; i < parents.size(); ++i) {
        low[root(i)] = glm::min(low[root(i)], geometry.vertices[i].position);
        high[root(i)] = glm::max(high[root(i)], geometry.vertices[i].position);
    }
    std::vector<float> sizes;
    // The length is the diagonal of the box around the piece.
    for (std::uint32_t i = 0; i < parents.size(); ++i) sizes.push_back(glm::distance(low[root(i)], high[root(i)]));
    return sizes;
}

/// Groups the corners that share a cell and face roughly the same way.
std::vector<std::uint32_t> cluster(const Geometry& geometry, const std::vector<std::uint32_t>& corners, float grain) {
    // Summed over all vertices of a place, so that those split along a hard edge agree on one
    // direction. Only the signs are read, so the sums need no scaling.
    std::vector<Vec3> outward(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) outward[corners[i]] += Vec3(geometry.vertices[i].normal);

    std::vector<std::uint64_t> keys;
    for (const std::uint32_t corner : corners) {
        const Vec3 way = outward[corner];
        // The signs fill the three free bits, which keeps opposite sides of a thin wire in
        // separate groups. Taking the representative's position gives every vertex of a place the
        // same key; otherwise seams could tear open.
        keys.push_back(cellOf(geometry.vertices[corner].position, grain) | (way.x > 0) << 2 | (way.y > 0) << 1 |
                       (way.z > 0));
    }
    return representatives(keys);
}

/// A copy with only the vertices that the triangles use.
Geometry compacted(GeometryView source) {
    Geometry result;
    result.indices.reserve(source.indices.size());
    std::vector<std::uint32_t> copies(source.vertices.size(), unassigned);
    for (const std::uint32_t vertex : source.indices) {
        if (copies[vertex] == unassigned) {
            copies[vertex] = std::uint32_t(result.vertices.size());
            result.vertices.push_back(source.vertices[vertex]);
            if (!source.uvs.empty()) result.uvs.push_back(source.uvs[vertex]);
        }
        result.indices.push_back(copies[vertex]);
    }
    result.vertices.shrink_to_fit();
    result.uvs.shrink_to_fit();
    return result;
}

} // namespace

Geometry simplified(GeometryView shape, float grain) {
    // Unused vertices have to go first, or they would pull on the averages below.
    const Geometry geometry = compacted(shape);
    const auto corners = weld(geometry);
    const auto sizes = pieceSizes(geometry, corners);
    const auto clusters = cluster(geometry, corners, grain);

    std::vector<Vec4> sums(clusters.size());
    // The fourth component counts the vertices, so dividing by it gives their mean: x at 1, 1 and
    // 4 moves to 2.
    for (std::size_t i = 0; i < clusters.size(); ++i) sums[clusters[i]] += Vec4(geometry.vertices[i].position, 1);
    Geometry moved = geometry;
    for (std::size_t i = 0; i < clusters.size(); ++i)
        moved.vertices[i].position = Vec3(sums[clusters[i]]) / sums[clusters[i]].w;

    std::vector<std::uint32_t> kept;
    for (std::uint32_t triangle = 0; triangle < geometry.indices.size() / 3; ++triangle) {
        const std::uint32_t* corner = &geometry.indices[triangle * 3];
        const std::uint32_t a = clusters[corner[0]], b = clusters[corner[1]], c = clusters[corner[2]];
        // Two corners in one group leave no area. The size test drops whole crumbs: with a grain
        // of 0.1, a piece 0.14 long goes and one 0.16 long may stay.
        if (a != b && b != c && c != a && sizes[corner[0]] > grain * 1.5f) kept.insert(kept.end(), corner, corner + 3);
    }
    // The kept indices name vertices, not groups, so vertices that now coincide retain their own
    // normals and uvs.
    return compacted({moved.vertices, moved.uvs, kept});
}

// `triangles` must be at least 1, since a single triangle cannot be cut further. Empty geometry
// gives no pieces.
std::vector<std::vector<std::uint32_t>> partitioned(GeometryView geometry, std::size_t triangles) {
    std::vector<Vec3> centres(geometry.indices.size() / 3);
    for (std::size_t i = 0; i < geometry.indices.size(); ++i)
        centres[i / 3] += geometry.vertices[geometry.indices[i]].position / 3.0f;
    std::vector<std::uint32_t> order(centres.size());
    std::iota(order.begin(), order.end(), 0);

    const auto indicesOf = [&](std::span<const std::uint32_t> piece) {
        std::vector<std::uint32_t> indices(piece.size() * 3);
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = geometry.indices[piece[i / 3] * 3 + i % 3];
        return indices;
    };
    std::vector<std::vector<std::uint32_t>> pieces;
    // The spans are disjoint parts of `order`, so rearranging one leaves the others intact.
    for (std::vector<std::span<std::uint32_t>> uncut{order}; !uncut.empty();) {
        const auto piece = uncut.back();
        uncut.pop_back();
        if (piece.size() <= triangles) {
            if (!piece.empty()) pieces.push_back(indicesOf(piece));
            continue;
        }
        Vec3 low = centres[piece[0]], high = low;
        for (const std::uint32_t triangle : piece) {
            low = glm::min(low, centres[triangle]);
            high = glm::max(high, centres[triangle]);
        }
        const Vec3 size = high - low;
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.z >= size.y ? 2 : 1;
        const float middle = (low[axis] + high[axis]) / 2;
        // A stable cut keeps together the triangles that share vertices, which the vertex cache rewards.
        const auto cut = std::stable_partition(
            piece.begin(), piece.end(), [&](std::uint32_t triangle) { return centres[triangle][axis] < middle; });
        // Centres that coincide all fall on one side. The clamp still leaves a triangle in each
        // half, so the loop ends: five such triangles with a limit of 2 split into 1 and 4, then 1
        // and 3, then 1 and 2.
        const std::size_t count = std::clamp<std::size_t>(std::size_t(cut - piece.begin()), 1, piece.size() - 1);
        uncut.push_back(piece.first(count));
        uncut.push_back(piece.subspan(count));
    }
    return pieces;
}

} // namespace redoubt
