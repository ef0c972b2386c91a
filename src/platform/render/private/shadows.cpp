#include "platform/render/private/shadows.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/format.h"
#include "platform/render/private/occlusion.h"
#include "platform/render/private/shaders.h"

namespace redoubt {
namespace {

constexpr glm::ivec2 fixedMapSize{3072, 2048};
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

} // namespace

Shadows::Shadows()
    : program_("", shaders::shadowVertex, shaders::shadowFragment),
      modelToMap_(program_.location("modelToMap")),
      fixedCanvas_({fixedMapSize.x, fixedMapSize.y * 2}, GL_DEPTH_COMPONENT16),
      movingCanvas_(glm::ivec2(movingMapSize), GL_DEPTH_COMPONENT16),
      near_{.texels = {0, 0, fixedMapSize}, .reach = 52, .headroom = 12},
      far_{.texels = {0, fixedMapSize.y, fixedMapSize}, .reach = 320, .headroom = 40},
      moving_{.texels = {0, 0, movingMapSize, movingMapSize}, .reach = 24, .headroom = 5} {}

void Shadows::update(const View& view, const Surfaces& surfaces, TriangleStream& stream) {
    const auto strayed = [&](const Map& map) { return glm::distance(map.centre, view.eye) > map.reach * leash; };
    const std::pair casters(surfaces.fixedSignature(), view.layers);
    const bool farIsStale = drawnFor_ != casters || toSun_ != view.lighting.toSun() || strayed(far_);

    program_.use();
    gl::setBlending(gl::Blending::opaque);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.3f, 1.5f);
    if (farIsStale) {
        drawnFor_ = casters;
        toSun_ = view.lighting.toSun();
        worldToSun_ = sunView(toSun_, view.eye);
        aim(far_, view.eye);
        draw(far_, view, surfaces, stream);
    }
    if (farIsStale || strayed(near_)) {
        aim(near_, view.eye);
        draw(near_, view, surfaces, stream);
    }
    aim(moving_, view.eye + view.rotation * worldForward * (moving_.reach * 0.75f));
    // Little that moves is shaded by this map, and a larger offset would part shadows from wheels and feet.
    glPolygonOffset(0.9f, 1);
    movingCasters_ = draw(moving_, view, surfaces, stream);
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

std::vector<Bounds> Shadows::draw(const Map& map, const View& view, const Surfaces& surfaces,
                                  TriangleStream& stream) const {
    const bool fixed = &map != &moving_;
    const Mat4 worldToMap = clipSpaceOf(map.placement) * worldToSun_;
    const Frustum frustum(worldToMap);

    // Most of a soldier's triangles fall between the texels.
    Occlusion sieve;
    if (view.frugal) sieve.begin({map.texels.z, map.texels.w});

    std::vector<Bounds> footprints;
    std::vector<std::pair<const Surface*, TriangleStream::Run>> runs;
    for (const Surface& surface : surfaces.all()) {
        if (surface.fixed != fixed || !surface.castsShadows || !view.shows(surface.layer)) continue;
        if (surface.isTransparent() || !frustum.touches(surface.bounds)) continue;
        const float tolerance = fixed ? 0 : std::max(view.distanceTo(surface.bounds), 6.0f) * movingDetail;
        auto run = surface.addTo(stream, {toSun_, 0}, tolerance);
        if (view.frugal) stream.thin(run, worldToMap * *surface.toWorld, sieve, false);
        if (run.count == 0) continue;
        runs.emplace_back(&surface, run);
        footprints.push_back(surface.bounds.transformed(worldToSun_));
    }
    stream.submit();
    if (!fixed && runs.empty()) return {};

    const glm::ivec4 area = map.texels;
    glBindFramebuffer(GL_FRAMEBUFFER, (fixed ? fixedCanvas_ : movingCanvas_).framebuffer());
    glViewport(area.x, area.y, area.z, area.w);
    glScissor(area.x, area.y, area.z, area.w);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(area.x + margin, area.y + margin, area.z - 2 * margin, area.w - 2 * margin);
    for (const auto& [surface, run] : runs) {
        const Mat4 modelToMap = worldToMap * *surface->toWorld;
        glUniformMatrix4fv(modelToMap_, 1, GL_FALSE, &modelToMap[0].x);
        stream.draw(run);
    }
    glDisable(GL_SCISSOR_TEST);
    return footprints;
}

bool Shadows::movingShadowMayFallOn(const Surface& surface) const {
    if (movingCasters_.empty()) return false;
    if (!surface.fixed && glm::length(surface.bounds.size()) < smallestMovingReceiver) return false;
    const Bounds receiver = surface.bounds.transformed(worldToSun_);
    return std::ranges::any_of(movingCasters_, [&](const Bounds& caster) {
        return caster.min.x < receiver.max.x && caster.max.x > receiver.min.x && caster.min.y < receiver.max.y &&
               caster.max.y > receiver.min.y && caster.min.z < receiver.max.z;
    });
}

void Shadows::apply(const gl::Program& program, bool shown) const {
    gl::bind(gl::Unit::fixedShadows, fixedCanvas_.texture());
    gl::bind(gl::Unit::movingShadows, movingCanvas_.texture());
    // Nothing is nearer to the sun than depth 0.
    program.set("worldToSun", shown ? worldToSun_ : Mat4(0));
    program.set("nearMap", near_.placement);
    program.set("farMap", far_.placement);
    program.set("movingMap", moving_.placement);
}

std::string Shadows::texelSizes() {
    return format("#define FIXED_TEXEL (1.0 / vec2({}, {}))\n#define MOVING_TEXEL (1.0 / vec2({}))\n", fixedMapSize.x,
                  fixedMapSize.y * 2, movingMapSize);
}

} // namespace redoubt
