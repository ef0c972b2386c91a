/*
 * Assembles a level: it finds the ground under a point by ray casting, drops buried faces, files
 * the rest by chunk and writes everything at the end. `put`, `line`, `scatter` and `stripe` all go
 * through `add`, which gives the looks to one chunk, the colliders to a piece shared by the whole
 * level, and their bounds to the footprints that `isFree` reads. Solid pieces therefore have to go
 * in before anything that must keep clear of them.
 */
#include "places/parts/place.h"

#include <algorithm>
#include <cmath>

#include "kit/shading.h"

namespace art {
namespace {

constexpr float chunkSize = 32;
constexpr float skyHeight = 500;

std::vector<const Face*> facesOf(const Mesh& mesh) {
    std::vector<const Face*> faces;
    for (const Face& face : mesh.faces) faces.push_back(&face);
    return faces;
}

} // namespace

// The ground becomes a collider and the target of height rays, but is not drawn; `spread` adds
// what is seen. It leaves no footprint, so it does not count as taken.
Place::Place(const Mesh& ground, float reach) : ground_(facesOf(ground)), reach_(reach) {
    block(Surface::ground, ground);
}

Piece& Place::chunkAt(Vec3 point) {
    const auto cell = [&](float metres) {
        // Rounds down rather than towards zero, so x = -1 falls in cell -1 and x = 1 in cell 0.
        // With a reach of 100, x = 250 is clamped and lands in cell 3.
        return static_cast<int>(std::floor(std::clamp(metres, -reach_, reach_) / chunkSize));
    };
    return chunks_[{cell(point.x), cell(point.z)}];
}

void Place::spread(const Mesh& landscape) {
    for (const Face& face : landscape.faces) chunkAt(face.centre()).always.faces.push_back(face);
}

void Place::fenceOff(const Outline& line) {
    constexpr float height = 120;
    // Centred at y = 40 and 120 high, the wall runs from -20 to 100.
    for (std::size_t i = 1; i < line.size(); ++i)
        block(Surface::barrier, beam({line[i - 1].x, 40, line[i - 1].y}, {line[i].x, 40, line[i].y}, {1, height}, {}));
}

// Returns 0 where there is no ground below the point.
float Place::heightAt(Vec2 point) const {
    // The slight slant keeps the ray from slipping between two triangles along an axis.
    const auto hit = ground_.cast({point.x, skyHeight, point.y}, {1e-6f, -1, 2e-6f}, 2 * skyHeight);
    return hit ? skyHeight - hit->distance : 0;
}

bool Place::isFree(Vec2 point, float margin) const {
    // Footprints are boxes along the axes, so a diagonal wall claims the whole rectangle around
    // it.
    return std::ranges::none_of(footprints_, [&](const Bounds& taken) {
        return point.x > taken.low.x - margin && point.x < taken.high.x + margin && point.y > taken.low.z - margin &&
               point.y < taken.high.z + margin;
    });
}

Mesh Place::aboveGround(Mesh mesh) const {
    // Drops a face when all its corners are buried or within 1 cm of the ground. Faces that look
    // upwards are kept at any depth.
    std::erase_if(mesh.faces, [&](const Face& face) {
        return face.normal().y < 0.5f && std::ranges::all_of(face.corners, [&](const Corner& corner) {
                   return corner.position.y < heightAt({corner.position.x, corner.position.z}) + 0.01f;
               });
    });
    return mesh;
}

void Place::put(const Piece& piece, Vec2 point, float yaw) {
    // Turning comes first, as it goes around the origin. The height is taken at the centre alone,
    // and the piece stays upright.
    add(piece.turned(yaw).at(point.x, heightAt(point), point.y));
}

void Place::add(const Piece& piece) {
    chunkAt(piece.fromNearby().bounds().centre()) +=
        {aboveGround(piece.always), aboveGround(piece.close), aboveGround(piece.distant)};
    for (std::size_t i = 0; i < piece.solids.size(); ++i) {
        if (piece.solids[i].faces.empty()) continue;
        solids_.solids[i] += aboveGround(piece.solids[i]);
        footprints_.push_back(piece.solids[i].bounds());
    }
}

void Place::overlay(const Mesh& detail) {
    overlays_.push_back(detail);
}

void Place::line(const Piece& piece, float span, const Outline& through) {
    for (std::size_t i = 1; i < through.size(); ++i) {
        const Vec2 edge = through[i] - through[i - 1];
        // Copies are stretched to fit: an edge of 10 with a span of 4 takes 3 copies of 3.33 each.
        // A short edge still gets one.
        const float count = std::max(1.f, std::round(length(edge) / span));
        for (float n = 0; n < count; ++n) {
            const Vec3 from = onGround(through[i - 1] + edge * (n / count)),
                       to = onGround(through[i - 1] + edge * ((n + 1) / count));
            const Vec3 front = normalised(cross(to - from, {0, 1, 0}));
            const auto fitted = [&](const Mesh& mesh) {
                return mesh.withCorners([&](Corner& corner) {
                    const Vec3 p = corner.position;
                    // x from -span/2 to span/2 runs from one ground point to the next, so
                    // neighbours meet at the joint. Height is added straight up, which keeps posts
                    // plumb on a slope.
                    corner.position = mix(from, to, p.x / span + 0.5f) + front * p.z + Vec3{0, p.y, 0};
                });
            };
            Piece length{fitted(piece.always), fitted(piece.close), fitted(piece.distant)};
            std::ranges::transform(piece.solids, length.solids.begin(), fitted);
            add(length);
        }
    }
}

void Place::scatter(Random& random, Vec2 centre, Vec2 size, int tries, float margin,
                    const std::function<float(Vec2)>& density, const std::function<Piece()>& make) {
    for (int i = 0; i < tries; ++i) {
        const Vec2 point = centre + Vec2{random.within(size.x / 2), random.within(size.y / 2)};
        // Solid pieces placed by earlier tries count as taken; pieces without colliders may
        // overlap.
        if (!random.chance(density(point)) || !isFree(point, margin)) continue;
        const float yaw = random.within(180);
        put(make(), point, yaw);
    }
}

void Place::stripe(const Course& course, float from, float to, float aside, float width, Colour colour) {
    constexpr float lift = 0.035f, stride = 2.5f;
    // Rounds up so that no step exceeds the stride: 11 m gives 5 steps of 2.2 m.
    const float steps = std::ceil((to - from) / stride);
    const auto edge = [&](float step, float side) {
        return onGround(course.at(mix(from, to, step / steps), aside + side * width / 2), lift);
    };
    for (float step = 0; step < steps; ++step)
        add(trimming(polygon({edge(step, -1), edge(step + 1, -1), edge(step + 1, 1), edge(step, 1)}, colour)));
}

void Place::save(Oven& oven, const std::string& name) {
    std::vector<Mesh*> nearby;
    for (auto& [cell, chunk] : chunks_) nearby.insert(nearby.end(), {&chunk.always, &chunk.close});
    // All chunks are shaded together, so shadows carry across their borders. Overlays join
    // afterwards to stay out of it, and the model's own shading is then turned off so that it is
    // not applied twice.
    shade(nearby, {.occlusion = 0.45f, .reach = 2.2f, .variation = 0.015f, .clearance = 0.12f});

    for (const Mesh& detail : overlays_) chunkAt(detail.bounds().centre()).close += detail;

    Model model{.shading = {.occlusion = 0, .variation = 0}};
    for (auto& [cell, chunk] : chunks_) {
        const Vec3 centre = onGround(Vec2{cell.first + 0.5f, cell.second + 0.5f} * chunkSize);
        for (auto [range, mesh] :
             {std::pair{"always", &chunk.always}, {"close", &chunk.close}, {"distant", &chunk.distant}})
            if (!mesh->faces.empty()) model.part(range, centre, std::move(*mesh));
    }
    art::save(oven, name, std::move(model));
    saveSolids(oven, name, solids_);
}

} // namespace art
