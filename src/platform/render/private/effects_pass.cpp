#include "platform/render/private/effects_pass.h"

#include <algorithm>

#include "platform/particles/particle_system.h"
#include "platform/particles/trail.h"
#include "platform/scene/find.h"

namespace redoubt {
namespace {

/// Streaks are widened to this many pixels, so that a far tracer still shows who is firing.
constexpr float thinnestStreak = 2.5f;
/// As a share of its distance, so that a tracer that passes the ear does not smear the whole view.
constexpr float widestTrail = 0.018f;
/// Covering particles fade out as they come within their own size of the eye, rather than blind it.
constexpr float fadeStartInSizes = 1.1f;
/// A picture is drawn inside its outline where that spares this share of its square, or more.
constexpr float worthOutlining = 0.1f;

/// The triangles of a quad, and those of an outline: one across its middle from top to bottom, which covers the
/// driver's tiles whole as far as it can, and one on each side.
constexpr std::array<std::size_t, 6> squareCorners{0, 1, 2, 0, 2, 3};
constexpr std::array<std::size_t, 18> outlineCorners{1, 2, 5, 1, 5, 6, 6, 7, 0, 6, 0, 1, 2, 3, 4, 2, 4, 5};

/// A bright core that fades to both sides.
Picture ribbonPicture() {
    constexpr int height = 16;
    std::array<std::uint8_t, height> coverage;
    for (int y = 0; y < height; ++y)
        coverage[y] = std::uint8_t(255 * glm::smoothstep(1.0f, 0.2f, std::abs(float(y) * 2 / (height - 1) - 1)));
    Picture picture = Picture::blank(1, height, Picture::Format::coverage);
    picture.write(0, 0, 1, height, coverage);
    return picture;
}

/// How a white puff of smoke shows, half in the sun.
Vec3 daylight(const Lighting& lighting) {
    const Vec3 light = lightOf(lighting.skyLight) + lightOf(lighting.sunColor) * lighting.sunStrength * 0.75f;
    return glm::min(glm::sqrt(light), 1.0f);
}

Color throughHaze(Color color, float glow, float distance, const Lighting& lighting) {
    const float clearness = std::exp2(-distance / lighting.hazeDistance);
    return {glm::mix(Vec3(lighting.haze) * (1 - glow), Vec3(color), clearness), color.a};
}

/// The pixels that a quad may cover.
Bounds onScreen(const View& view, std::span<const SpriteVertex> corners) {
    Bounds area;
    for (const SpriteVertex& corner : corners) {
        const Vec4 clip = view.viewProjection * Vec4(corner.position, 1);
        // A corner behind the eye can throw the rest anywhere.
        if (clip.w < 1e-4f) return {Vec3(-unlimited), Vec3(unlimited)};
        area.include(Vec3((Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(view.size), 0));
    }
    return area;
}

} // namespace

EffectsPass::EffectsPass(Sprites& sprites) : sprites_(sprites), ribbon_(ribbonPicture()) {}

void EffectsPass::prepare(const View& view, Shown& shown) {
    shown.vertices.clear();
    shown.ends.clear();
    shown.pictures.clear();
    quads_.clear();
    for (const auto& system : findAll<ParticleSystem>())
        if (view.shows(system->object().layer()) && !system->particles().empty()) add(view, *system);
    for (const auto& trail : findAll<Trail>())
        if (view.shows(trail->object().layer()) && trail->isEnabled()) add(view, *trail);
    if (quads_.empty()) return;

    std::ranges::stable_sort(quads_, std::greater(), &Quad::distance);
    const auto alike = [&](std::size_t a, std::size_t b) {
        const Picture *one = quads_[a].picture, *other = quads_[b].picture;
        return one && other ? *one == *other : one == other;
    };
    const DrawGroups groups = groupForDrawing(quads_.size(), alike, [&](std::size_t quad) {
        return onScreen(view, std::span(quads_[quad].corners).first(quads_[quad].count));
    });
    for (std::size_t group = 0; group < groups.ends.size(); ++group) {
        for (std::size_t quad = groups.begin(group); quad < groups.ends[group]; ++quad) {
            const Quad& drawn = quads_[groups.order[quad]];
            for (const std::size_t corner :
                 drawn.count == 4 ? std::span<const std::size_t>(squareCorners) : outlineCorners)
                shown.vertices.push_back(drawn.corners[corner]);
        }
        shown.ends.push_back(shown.vertices.size());
        shown.pictures.push_back(quads_[groups.order[groups.begin(group)]].picture);
    }
}

void EffectsPass::draw(const View& view, const Shown& shown) {
    if (shown.vertices.empty()) return;
    gl::setBlending(gl::Blending::clear);
    sprites_.begin(view.drawnProjection(), shown.vertices);
    for (std::size_t group = 0, first = 0; group < shown.ends.size(); first = shown.ends[group++]) {
        const Picture* picture = shown.pictures[group];
        const std::size_t count = shown.ends[group] - first;
        picture ? sprites_.draw(*picture, first, count) : sprites_.drawFromAtlas(first, count);
    }
}

void EffectsPass::add(const View& view, const ParticleSystem& system) {
    const ParticleStyle& style = system.style;
    const bool flat = style.facing == ParticleStyle::Facing::flat;
    const Vec3 origin = style.followsObject ? system.object().position() : Vec3();
    const Quat turn = style.followsObject ? system.object().rotation() : noRotation;
    const Vec3 right = flat ? system.object().right() : view.rotation * worldRight;
    const Vec3 up = flat ? system.object().forward() : view.rotation * worldUp;
    const Vec3 light = glm::mix(daylight(view.lighting), Vec3(1), std::min(style.glow * 4, 1.0f));
    const auto place = sprites_.atlas().find(style.picture);
    const std::vector<Outline>* outlines = flat ? nullptr : sprites_.outlines(style.picture);
    const float pictureSide = float(std::max(style.picture.size().x, style.picture.size().y));

    for (const auto& particle : system.particles()) {
        const float share = particle.age / particle.life;
        const float size = particle.size * alongLife(style.growth, share);
        const Vec3 streak = turn * particle.velocity * style.stretch;
        Vec3 centre = origin + turn * particle.position - streak / 2.0f;
        const float reach = size + glm::length(streak);
        if (!view.frustum.touches({centre - reach, centre + reach})) continue;

        const float distance = glm::distance(centre, view.eye);
        const Vec3 toEye = (view.eye - centre) / distance;
        const Outline* outline = nullptr;
        Vec3 along = (right * std::cos(particle.angle) + up * std::sin(particle.angle)) * size;
        Vec3 across = (up * std::cos(particle.angle) - right * std::sin(particle.angle)) * size;
        if (streak != Vec3()) {
            const Vec3 side = unit(glm::cross(streak, toEye));
            across = side * std::max(size, distance * view.pixelSize * thinnestStreak);
            along = streak + glm::cross(toEye, side) * size;
        } else if (outlines) {
            // Facing the screen, a puff shows its picture at one size throughout: the one whose texels are nearest
            // to a pixel each, or larger. A size smaller still allows for how the driver rounds, and a puff that has
            // shrunk to nothing reads the smallest.
            const float texelsPerPixel = pictureSide * distance * view.pixelSize / size;
            const std::size_t smallest = outlines->size() - 1;
            const std::size_t read = texelsPerPixel < 1 ? 0
                                     : texelsPerPixel < float(1 << smallest)
                                         ? std::size_t(std::log2(texelsPerPixel)) + 1
                                         : smallest;
            outline = &(*outlines)[std::min(read, smallest)];
            if (outline->isEmpty()) continue;
        }
        if (streak == Vec3() && !flat) {
            // Brought forward unseen, a puff is cut less sharply by the ground or wall that it touches.
            const float pull = std::min(size * 0.4f / distance, 0.5f);
            centre += toEye * (distance * pull);
            along *= 1 - pull;
            across *= 1 - pull;
        }

        Color color = alongLife(style.colors, share) * Color(light * particle.shade, 1);
        if (!flat && style.glow < 1) color.a *= glm::smoothstep(0.4f, fadeStartInSizes, distance / size);
        const glm::u8vec4 packed = spriteColour(throughHaze(color, style.glow, distance, view.lighting), style.glow);
        if (packed == glm::u8vec4(0)) continue;
        const auto corner = [&](float u, float v) {
            return SpriteVertex{centre + along * (u - 0.5f) + across * (0.5f - v), packed,
                                place ? place->of({u, v}) : Vec2(u, v)};
        };
        // Marks lie on their surfaces, behind everything that flies.
        Quad& quad = quads_.emplace_back(Quad{{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                                              4,
                                              place ? nullptr : &style.picture,
                                              flat ? unlimited : distance});
        if (outline && outline->area() <= 1 - worthOutlining) {
            const auto corners = outline->corners();
            std::ranges::transform(corners, quad.corners.begin(), [&](Vec2 uv) { return corner(uv.x, uv.y); });
            quad.count = corners.size();
        }
    }
}

void EffectsPass::add(const View& view, const Trail& trail) {
    const auto& points = trail.points();
    std::array<SpriteVertex, 2> lastEdge;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 position = points[i].position;
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        const float age = float(preciseNow() - points[i].time) / trail.seconds;
        const float distance = glm::distance(position, view.eye);
        const float width =
            std::max(std::min(trail.width, distance * widestTrail), distance * view.pixelSize * thinnestStreak) *
            lerp(1.0f, 0.5f, age);
        const Vec3 side = unit(glm::cross(heading, view.eye - position)) * (width / 2);
        const auto colour = spriteColour(lerp(trail.color, trail.endColor, age), trail.glow);

        const std::array edge{SpriteVertex{position - side, colour, {0, 0}},
                              SpriteVertex{position + side, colour, {0, 1}}};
        if (i > 0) quads_.push_back({{lastEdge[0], edge[0], edge[1], lastEdge[1]}, 4, &ribbon_, distance});
        lastEdge = edge;
    }
}

} // namespace redoubt
