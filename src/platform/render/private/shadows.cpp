#include "platform/render/private/shadows.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/format.h"
#include "platform/render/private/occlusion.h"
#include "platform/render/private/shaders.h"

namespace redoubt {
namespace {

constexpr glm::ivec2 fixedMapSize{3072, 2048};
/// Their texture holds the near map, the far map and a successor to either, one above another.
constexpr int fixedMapCount = 3;
constexpr int stripsPerMap = 16;
constexpr std::size_t trianglesPerDraw = 4000;
constexpr std::size_t trianglesPerFlush = 40000;
constexpr int movingMapSize = 1024;
constexpr float depthRange = 1100;
/// A map is drawn afresh once the camera has gone this share of its reach from its centre.
constexpr float leash = 0.28f;
/// A smaller thing that moves would only show the moving map's texels on itself.
constexpr float smallestMovingReceiver = 3;
/// The detail that a moving shadow keeps, as a share of its distance.
constexpr float movingDetail = 0.012f;
/// Texels left clear around a map, so that all beyond it reads as sunlit.
constexpr int margin = 4;

Mat4 sunView(Vec3 toSun, Vec3 centre) {
    Mat4 view = glm::translate(Mat4(1), {0, 0, 0.5f});
    view = glm::scale(view, {1, 1, 1 / depthRange});
    return glm::translate(view * glm::mat4_cast(glm::conjugate(lookRotation(-toSun))), -centre);
}

Mat4 clipSpaceOf(Vec4 placement) {
    return glm::scale(glm::translate(Mat4(1), {placement.z, placement.w, -1}), {placement.x, placement.y, 2});
}

/// The cells that a part of a map touches, with room for the softening of edges.
struct CellRange {
    CellRange(const Bounds& inMap, int cells) {
        constexpr float blur = 6.0f / movingMapSize;
        const auto cellOf = [&](Vec2 point) {
            return glm::ivec2(glm::clamp((point + 1.0f) / 2.0f * float(cells), 0.0f, float(cells - 1)));
        };
        const glm::ivec2 low = cellOf(Vec2(inMap.min) - blur), high = cellOf(Vec2(inMap.max) + blur);
        if (std::max(inMap.min.x, inMap.min.y) > 1 || std::min(inMap.max.x, inMap.max.y) < -1) return;
        columns = (2ull << high.x) - (1ull << low.x);
        firstRow = low.y;
        lastRow = high.y;
    }

    std::uint64_t columns = 0;
    int firstRow = 0, lastRow = -1;
};

} // namespace

bool Shadows::Cells::touch(const Bounds& inMap) const {
    const CellRange range(inMap, count);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
        if (rows_[std::size_t(row)] & range.columns) return true;
    return false;
}

void Shadows::Cells::add(const Bounds& inMap) {
    const CellRange range(inMap, count);
    for (int row = range.firstRow; row <= range.lastRow; ++row) rows_[std::size_t(row)] |= range.columns;
}

Shadows::Cells Shadows::Cells::grown(int reach) const {
    Cells wider;
    for (int row = 0; row < count; ++row) {
        std::uint64_t across = rows_[std::size_t(row)];
        for (int step = 1; step <= reach; ++step)
            across |= rows_[std::size_t(row)] << step | rows_[std::size_t(row)] >> step;
        for (int near = std::max(row - reach, 0); near <= std::min(row + reach, count - 1); ++near)
            wider.rows_[std::size_t(near)] |= across;
    }
    return wider;
}

bool Shadows::Cells::within(const Cells& others) const {
    for (int row = 0; row < count; ++row)
        if (rows_[std::size_t(row)] & ~others.rows_[std::size_t(row)]) return false;
    return true;
}

Shadows::Shadows()
    : program_("", shaders::shadowVertex, shaders::shadowFragment),
      fixedCanvas_({fixedMapSize.x, fixedMapSize.y * fixedMapCount}, GL_DEPTH_COMPONENT16),
      movingCanvas_(glm::ivec2(movingMapSize), GL_DEPTH_COMPONENT16),
      near_{.texels = {0, 0, fixedMapSize}, .reach = 52, .headroom = 12},
      far_{.texels = {0, fixedMapSize.y, fixedMapSize}, .reach = 320, .headroom = 40},
      moving_{.texels = {0, 0, movingMapSize, movingMapSize}, .reach = 24, .headroom = 5},
      spareTexels_(0, fixedMapSize.y * 2, fixedMapSize) {}

bool Shadows::prepareFixed(const View& view, const Surfaces& surfaces) {
    const auto strayed = [&](const Map& map) { return glm::distance(map.centre, view.eye) / (map.reach * leash); };
    const auto drawAtOnce = [&](Map& map) {
        successor_.reset();
        aim(map, view.eye);
        due_.push_back({&map, 0, 1});
    };
    due_.clear();

    // Twice the leash is a leap, after which the old map will not serve in the meantime.
    const std::pair casters(surfaces.fixedSignature(), view.layers);
    const bool allStale = drawnFor_ != casters || toSun_ != view.lighting.toSun() || strayed(far_) > 2;
    if (allStale) {
        drawnFor_ = casters;
        toSun_ = view.lighting.toSun();
        worldToSun_ = sunView(toSun_, view.eye);
        drawAtOnce(far_);
    }
    if (allStale || strayed(near_) > 2) drawAtOnce(near_);

    for (Map* map : {&near_, &far_}) {
        if (successor_ || strayed(*map) <= 1) continue;
        successor_ = Successor{*map, map};
        successor_->map.texels = spareTexels_;
        aim(successor_->map, view.eye);
    }
    if (successor_) due_.push_back({&successor_->map, successor_->stripsDrawn++, stripsPerMap});
    if (!due_.empty()) ++fixedMapsDrawn_;
    // The successor takes the outdated map's place once its last strip is drawn.
    const bool nearIsDone = successor_ && successor_->outdated == &near_ && successor_->stripsDrawn == stripsPerMap;
    worldToNearMap_ = clipSpaceOf((nearIsDone ? successor_->map : near_).placement) * worldToSun_;
    return allStale;
}

void Shadows::prepareMoving(const View& view, const Surfaces& surfaces) {
    aim(moving_, view.eye + view.rotation * worldForward * (moving_.reach * 0.75f));
    worldToMovingMap_ = clipSpaceOf(moving_.placement) * worldToSun_;
    movingCasters_.clear();
    shadedCells_ = {};
    for (const Bounds& caster : choose(partOf(moving_, 0, 1), false, view, surfaces, movingCasters_, nullptr))
        shadedCells_.add(caster);
}

void Shadows::draw(const View& view, const Surfaces& surfaces, TriangleStream& stream) {
    program_.use();
    gl::setBlending(gl::Blending::opaque);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_SCISSOR_TEST);

    glPolygonOffset(2.3f, 1.5f);
    unflushed_ = 0;
    for (const Due& due : due_) {
        const Part part = partOf(*due.map, due.strip, due.strips);
        target(part, true);
        choose(part, true, view, surfaces, casters_, &stream);
        drawCasters(casters_, stream);
    }
    if (successor_ && successor_->stripsDrawn == stripsPerMap) {
        spareTexels_ = std::exchange(*successor_->outdated, successor_->map).texels;
        successor_.reset();
    }

    // Little that moves is shaded by this map, and a larger offset would part shadows from wheels and feet.
    glPolygonOffset(0.9f, 1);
    target(partOf(moving_, 0, 1), false);
    drawCasters(movingCasters_, stream);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void Shadows::aim(Map& map, Vec3 centre) const {
    // A low sun sees the ground foreshortened, so the same texels cover it more finely.
    const Vec2 half{map.reach, map.reach * std::abs(toSun_.y) + map.headroom};
    // Moving by whole texels keeps the shadows' edges still.
    const Vec2 texel = half * 2.0f / Vec2(map.texels.z, map.texels.w);
    const Vec2 middle = glm::round(Vec2(worldToSun_ * Vec4(centre, 1)) / texel) * texel;
    map.centre = centre;
    map.placement = {1.0f / half, -middle / half};
}

Shadows::Part Shadows::partOf(const Map& map, int strip, int strips) const {
    const int rows = map.texels.w / strips;
    const Vec4 placement = map.placement * Vec4(1, strips, 1, strips) + Vec4(0, 0, 0, strips - 1 - 2 * strip);
    return {map, {map.texels.x, map.texels.y + strip * rows, map.texels.z, rows}, clipSpaceOf(placement) * worldToSun_};
}

void Shadows::target(const Part& part, bool fixed) {
    const glm::ivec4 area = part.area, all = part.map.texels;
    glBindFramebuffer(GL_FRAMEBUFFER, (fixed ? fixedCanvas_ : movingCanvas_).framebuffer());
    const glm::ivec2 corner{area.x, area.y}, size{area.z, area.w}, reach = viewportMarginOf(size);
    glViewport(corner.x - reach.x, corner.y - reach.y, size.x + 2 * reach.x, size.y + 2 * reach.y);
    program_.set("widening", Vec2(size) / Vec2(size + 2 * reach));
    glScissor(corner.x, corner.y, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The scissor, rather than the viewport, keeps the casters to the part and clear of the map's margin.
    const glm::ivec2 low = glm::max(corner, glm::ivec2(all.x, all.y) + margin),
                     high = glm::min(corner + size, glm::ivec2(all.x + all.z, all.y + all.w) - margin);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

std::vector<Bounds> Shadows::choose(const Part& part, bool fixed, const View& view, const Surfaces& surfaces,
                                    TriangleList& casters, TriangleStream* stream) {
    const Frustum frustum(part.worldToMap);
    // Most of a soldier's triangles fall between the texels.
    Occlusion texels;
    texels.beginWithoutDepth({part.area.z, part.area.w});
    std::vector<Bounds> footprints;
    casters.keepsPlanes = !fixed;
    for (const Surface& surface : surfaces.all()) {
        if (surface.fixed != fixed || !surface.castsShadows || !view.shows(surface.layer)) continue;
        if (!frustum.touches(surface.bounds) || surface.isTransparent()) continue;
        const float tolerance = fixed ? 0 : std::max(view.distanceTo(surface.bounds), 6.0f) * movingDetail;
        const Mat4 toMap = part.worldToMap * *surface.toWorld;
        const std::size_t firstVertex = casters.vertices.size();
        if (surface.addTo(casters, {toSun_, 0}, tolerance, {{texels, toMap, false}}).count == 0) continue;

        // Placed here, the casters need only one draw between them.
        Bounds& footprint = footprints.emplace_back();
        for (SurfaceVertex& vertex : std::span(casters.vertices).subspan(firstVertex))
            footprint.include(vertex.position = toMap * Vec4(vertex.position, 1));
        if (stream && casters.triangles.size() > trianglesPerDraw) drawCasters(casters, *stream);
    }
    return footprints;
}

void Shadows::drawCasters(TriangleList& casters, TriangleStream& stream) {
    if (casters.triangles.empty()) return;
    stream.submit(casters);
    stream.draw({0, casters.triangles.size()});
    unflushed_ += casters.triangles.size();
    // The driver keeps all that it was given since the last flush, and the memory that held it: a whole map, drawn
    // after a long move, would hold some twenty megabytes at once. A frame's strip and moving map are far fewer.
    if (unflushed_ > trianglesPerFlush) {
        glFlush();
        unflushed_ = 0;
    }
    casters.clear();
}

bool Shadows::movingShadowMayFallOn(const Surface& surface) const {
    if (!surface.fixed && glm::length(surface.bounds.size()) < smallestMovingReceiver) return false;
    return shadedCells_.touch(surface.bounds.transformed(worldToMovingMap_));
}

void Shadows::apply(const gl::Program& program, bool shown) const {
    gl::bind(gl::Unit::fixedShadows, fixedCanvas_.texture());
    gl::bind(gl::Unit::movingShadows, movingCanvas_.texture());
    // Nothing is nearer to the sun than depth 0.
    program.set("worldToSun", shown ? worldToSun_ : Mat4(0));
    program.set("nearMap", near_.placement);
    program.set("farMap", far_.placement);
    program.set("mapMiddles",
                (Vec2(near_.texels.y, far_.texels.y) / float(fixedMapSize.y) + 0.5f) / float(fixedMapCount));
    program.set("movingMap", moving_.placement);
}

std::string Shadows::mapSizes() {
    return format(
        "#define FIXED_MAPS {}.0\n#define FIXED_TEXEL (1.0 / vec2({}, {}))\n#define MOVING_TEXEL (1.0 / vec2({}))\n"
        "#define SOFTENED_WITHIN {:.1f}\n#define NEAR_MAP_ENDS {:.2f}\n",
        fixedMapCount, fixedMapSize.x, fixedMapSize.y * fixedMapCount, movingMapSize, softenedWithin, nearMapEnds);
}

} // namespace redoubt
