#include "platform/render/private/surface_pass.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

#include "platform/core/format.h"
#include "platform/render/private/shaders.h"
#include "platform/scene/find.h"

namespace redoubt {
namespace {

/// Detail smaller than this many pixels is left out.
constexpr float finestDetail = 2;
/// Of the sunlight that walls and ground throw back. Without it, blue sky on yellow sand makes shadows grey.
constexpr float bounceShare = 0.3f;
constexpr std::size_t trianglesPerHelping = 2500;
/// A software driver starts to colour what it has been handed when it is flushed. Measured there: flushing after
/// every second helping gives shorter frames than after each one, which starts sooner in smaller parts, or than
/// after every third.
constexpr std::size_t trianglesPerFlush = 2 * trianglesPerHelping;
/// With fewer surfaces than this, a second thread would not repay its start.
constexpr std::size_t fewSurfaces = 40;

Picture pictureOf(const Surface& surface) {
    if (surface.material->picture || surface.source->picture.empty()) return surface.material->picture;
    return Picture(surface.source->picture);
}

Picture lightMapOf(const Surface& surface) {
    return std::size_t(surface.lightMap) < lightMaps().size() ? lightMaps()[surface.lightMap] : Picture();
}

} // namespace

struct SurfacePass::Shader {
    explicit Shader(int features)
        : lightCount(features & manyLights ? mostLights : bool(features & oneLight)),
          program(preamble(features), shaders::surfaceVertex, shaders::surfaceFragment) {}

    std::string preamble(int features) const {
        std::string text = format("#define LIGHT_COUNT {}\n", lightCount);
        for (const auto& [feature, name] : {std::pair{sunlit, "SUNLIT"},
                                            {movingShadows, "MOVING_SHADOWS"},
                                            {textured, "TEXTURED"},
                                            {blended, "BLENDED"},
                                            {lightMapped, "LIGHT_MAPPED"},
                                            {distant, "DISTANT"},
                                            {inNearMap, "IN_NEAR_MAP"}})
            if (features & feature) text += format("#define {}\n", name);
        return text + Shadows::mapSizes() + shaders::atmosphere + shaders::surfaceVaryings;
    }

    int lightCount;
    gl::Program program;
    GLint model = program.location("model");
    GLint tint = program.location("tint");
    GLint finish = program.location("finish");
    GLint covering = program.location("covering");
    GLint lightPlaces = program.location("lightPlaces");
    GLint lightColours = program.location("lightColours");
};

SurfacePass::Shaders::Shaders() = default;

SurfacePass::Shaders::~Shaders() = default;

SurfacePass::SurfacePass(Textures& textures, TriangleStream& stream, const Shadows& shadows, Shaders& shaders)
    : textures_(textures), stream_(stream), shadows_(shadows), shaders_(shaders) {}

SurfacePass::~SurfacePass() = default;

void SurfacePass::prepare(const View& view, const Surfaces& surfaces) {
    // What is still being chosen looks at all that changes here.
    chosen_.reset();
    view_ = &view;
    share_ = Share::all;
    rehearsed_ = false;
    chooseLights();

    opaque_.clear();
    transparent_.clear();
    for (const Surface& surface : surfaces.all())
        if (view.shows(surface.layer) && view.frustum.touches(surface.bounds) && surface.isInRangeOf(view.eye))
            (surface.isTransparent() ? transparent_ : opaque_).push_back({&surface, view.distanceTo(surface.bounds)});
    // Nearest first spares the work on what is hidden, and so does the small before the large that it lies on.
    std::ranges::stable_sort(opaque_, std::less(), [](const Seen& seen) {
        return seen.distance + glm::length(seen.surface->bounds.size()) / 3;
    });
    // Farthest first lets what is clear blend.
    std::ranges::stable_sort(transparent_, std::greater(), &Seen::distance);
    if (view.frugal) occlusion_.begin(view.size);
}

void SurfacePass::share(Share share, const Shadows::Cells* receivers) {
    share_ = share;
    receivers_ = receivers;
}

void SurfacePass::chooseHelping(std::span<const Seen>& waiting, bool solid, Helping& helping) {
    TriangleList& list = helping.list;
    list.clear();
    helping.draws.clear();
    for (; !waiting.empty() && list.triangles.size() < trianglesPerHelping; waiting = waiting.subspan(1)) {
        const Surface& surface = *waiting.front().surface;
        if (view_->frugal && occlusion_.hides(surface.bounds, view_->viewProjection)) continue;
        // Worked out once triangles are found, unless the backdrop asks for them first.
        std::optional<int> features;
        bool shared = false;
        if (solid && share_ != Share::all) {
            features = featuresOf(surface);
            shared = staysStill(surface, *features);
            if (share_ == Share::backdrop && !shared) continue;
            // Wholly in the backdrop.
            if (share_ == Share::overBackdrop && shared &&
                !receivers_->touch(surface.bounds.transformed(shadows_.worldToMovingMap())))
                continue;
        }
        std::optional<TriangleList::Sieve> sieve;
        if (view_->frugal) sieve.emplace(occlusion_, view_->viewProjection * *surface.toWorld, solid);
        const float tolerance = waiting.front().distance * view_->pixelSize * finestDetail;
        auto run = surface.addTo(list, {view_->eye, 1}, tolerance, sieve);
        if (shared) keepShared(list, run, *surface.toWorld);
        if (run.count == 0) continue;

        // Details are modelled after what they lie on, which need not be coloured under them.
        if (solid) std::ranges::reverse(list.of(run));
        const Draw whole{&surface, run, features ? *features : featuresOf(surface)};
        solid && view_->frugal ? addByShadows(helping, whole) : helping.draws.push_back(whole);
    }
    if (solid) joinAlikeDraws(helping);
}

bool SurfacePass::staysStill(const Surface& surface, int features) const {
    if (!surface.fixed || features & (blended | oneLight | manyLights)) return false;
    return !(features & textured) || surface.material->getFloat("_panning") == 0;
}

void SurfacePass::keepShared(TriangleList& list, TriangleList::Run& run, const Mat4& toWorld) const {
    const Mat4 toMap = shadows_.worldToMovingMap() * toWorld;
    const bool inBackdrop = share_ == Share::backdrop;
    const auto kept = std::ranges::stable_partition(list.of(run), [&](const TriangleList::Triangle& triangle) {
        Bounds inMap;
        for (const auto corner : triangle) inMap.include(Vec3(toMap * Vec4(list.vertices[corner].position, 1)));
        return receivers_->touch(inMap) != inBackdrop;
    });
    run.count -= kept.size();
    // The run was added last; what the backdrop does not want need not reach the driver.
    list.triangles.resize(run.first + run.count);
}

void SurfacePass::joinAlikeDraws(Helping& helping) {
    const auto look = [](const Draw& draw) {
        const Surface& surface = *draw.surface;
        return std::tuple(draw.features, surface.toWorld, surface.material, surface.source, surface.lightMap);
    };
    std::ranges::stable_sort(helping.draws, {}, &Draw::features);
    auto& triangles = helping.joined;
    auto& joined = helping.joinedDraws;
    triangles.clear();
    joined.clear();
    for (const Draw& draw : helping.draws) {
        // Each surface has lights of its own.
        if (joined.empty() || look(joined.back()) != look(draw) || draw.features & (oneLight | manyLights))
            joined.push_back({draw.surface, {triangles.size(), 0}, draw.features});
        const auto own = helping.list.of(draw.run);
        triangles.insert(triangles.end(), own.begin(), own.end());
        joined.back().run.count += own.size();
    }
    std::swap(helping.list.triangles, triangles);
    std::swap(helping.draws, joined);
}

// Reading the shadow maps is half of a pixel's cost, and most triangles need one map or neither.
void SurfacePass::addByShadows(Helping& helping, Draw rest) const {
    const auto& vertices = helping.list.vertices;
    const Mat4& toWorld = *rest.surface->toWorld;
    // Moves to the front of a draw's run the triangles that `belong`, and gives them as a draw of their own.
    const auto splitOff = [&](Draw& from, int features, auto&& belong) {
        const auto others = std::ranges::stable_partition(helping.list.of(from.run), belong);
        const Draw part{from.surface, {from.run.first, from.run.count - others.size()}, features};
        from.run.first += part.run.count;
        from.run.count -= part.run.count;
        return part;
    };
    // The depth in the view that the shaders' pixels see, with room for their rounding.
    const Vec4 depthIn = glm::row(view_->viewProjection * toWorld, 3);
    constexpr float distantFrom = Shadows::softenedWithin * 1.01f;
    // A pixel's neighbours in its four may reach a little beyond its triangle, and need the same map.
    const Mat4 toNearMap = shadows_.worldToNearMap() * toWorld;
    constexpr float nearMapKept = Shadows::nearMapEnds - 0.04f;
    const auto add = [&](Draw draw) {
        if (!view_->shadowed || !(draw.features & sunlit)) {
            if (draw.run.count > 0) helping.draws.push_back(draw);
            return;
        }
        const auto isDistant = [&](const TriangleList::Triangle& triangle) {
            return std::ranges::all_of(triangle, [&](auto corner) {
                return glm::dot(depthIn, Vec4(vertices[corner].position, 1)) >= distantFrom;
            });
        };
        const auto inNearMapOnly = [&](const TriangleList::Triangle& triangle) {
            // The map is square, so a triangle whose corners lie in it lies wholly in it.
            return std::ranges::all_of(triangle, [&](auto corner) {
                const Vec4 inMap = toNearMap * Vec4(vertices[corner].position, 1);
                return std::max(std::abs(inMap.x), std::abs(inMap.y)) < nearMapKept;
            });
        };
        Draw far = splitOff(draw, draw.features | distant, isDistant);
        for (Draw* part : {&far, &draw}) {
            const Draw inNear = splitOff(*part, part->features | inNearMap, inNearMapOnly);
            for (const Draw& one : {inNear, *part})
                if (one.run.count > 0) helping.draws.push_back(one);
        }
    };

    if (rest.surface->fixed) {
        const Vec3 toSun = view_->lighting.toSun() * glm::mat3(toWorld);
        add(splitOff(rest, rest.features & ~(sunlit | movingShadows), [&](const TriangleList::Triangle& triangle) {
            return std::ranges::all_of(
                triangle, [&](auto corner) { return glm::dot(Vec3(vertices[corner].normal), toSun) <= 0; });
        }));
    }
    if (rest.features & movingShadows) {
        const Mat4 toMap = shadows_.worldToMovingMap() * toWorld;
        add(splitOff(rest, rest.features & ~movingShadows, [&](const TriangleList::Triangle& triangle) {
            Bounds inMap;
            for (const auto corner : triangle) inMap.include(Vec3(toMap * Vec4(vertices[corner].position, 1)));
            return !shadows_.shadedCells().touch(inMap);
        }));
    }
    add(rest);
}

void SurfacePass::chooseLights() {
    std::vector<const Light*> seen;
    for (const auto& light : findAll<Light>()) {
        const Vec3 position = light->object().position();
        if (light->isEnabled() && light->intensity > 0 &&
            view_->frustum.touches({position - light->range, position + light->range}))
            seen.push_back(light.get());
    }
    std::ranges::stable_sort(seen, std::greater(), [&](const Light* light) {
        return light->intensity * light->range / (glm::distance(light->object().position(), view_->eye) + 1);
    });
    if (seen.size() > mostLights) seen.resize(mostLights);
    lights_.clear();
    for (const Light* light : seen)
        lights_.push_back({light->object().position(), light->range, lightOf(light->color) * light->intensity});
}

void SurfacePass::drawOpaque() {
    gl::setBlending(gl::Blending::opaque);
    drawAll(opaque_, true);
}

void SurfacePass::drawTransparent() {
    gl::setBlending(gl::Blending::clear);
    // Opaque triangles chosen ahead and never drawn are of no use now.
    chosen_.reset();
    drawAll(transparent_, false);
}

void SurfacePass::chooseOpaqueAhead() {
    if (opaque_.size() >= fewSurfaces) chooseAll(opaque_, true);
}

Relay<SurfacePass::Helping>& SurfacePass::chooseAll(std::span<const Seen> surfaces, bool solid) {
    return chosen_.emplace(helpings_, [this, surfaces, solid](Helping& helping) mutable {
        if (surfaces.empty()) return false;
        chooseHelping(surfaces, solid, helping);
        return true;
    });
}

void SurfacePass::drawAll(std::span<const Seen> surfaces, bool solid) {
    unflushed_ = 0;
    shaderInUse_ = nullptr;
    described_.reset();
    if (!chosen_ && surfaces.size() < fewSurfaces) {
        while (!surfaces.empty()) {
            chooseHelping(surfaces, solid, helpings_.front());
            draw(helpings_.front());
        }
        return;
    }
    // While this thread hands one helping to the driver, another chooses the next and the driver's colour the last.
    Relay<Helping>& chosen = chosen_ ? *chosen_ : chooseAll(surfaces, solid);
    while (Helping* const helping = chosen.next()) {
        draw(*helping);
        chosen.giveBack(*helping);
    }
    chosen_.reset();
}

void SurfacePass::draw(const Helping& helping) {
    if (helping.draws.empty()) return;
    stream_.submit(helping.list);
    const Draw& first = helping.draws.front();
    for (const Draw& one : helping.draws) draw(one);
    if (view_->shadowed && !(first.features & blended) && !std::exchange(rehearsed_, true)) rehearse(first);
    unflushed_ += helping.list.triangles.size();
    if (view_->frugal && unflushed_ >= trianglesPerFlush) {
        glFlush();
        unflushed_ = 0;
    }
}

int SurfacePass::featuresOf(const Surface& surface) const {
    int features = surface.isTransparent() ? sunlit | blended : sunlit;
    if (surface.material->picture || !surface.source->picture.empty()) features |= textured;
    if (lightMapOf(surface)) features |= lightMapped;
    // What glows and blends, such as a flash or the shade under a vehicle, takes nothing from the sun or the lights.
    if ((features & blended) && (surface.material->unlit || surface.source->unlit)) return features & ~sunlit;
    const auto lights =
        std::ranges::count_if(lights_, [&](const auto& light) { return light.reaches(surface.bounds); });
    if (lights > 0) features |= lights > 1 ? manyLights : oneLight;
    if (view_->shadowed && shadows_.movingShadowMayFallOn(surface)) features |= movingShadows;
    return features;
}

SurfacePass::Shader& SurfacePass::use(int features) {
    auto& shader = shaders_.made_[features];
    if (!shader) shader = std::make_unique<Shader>(features);
    if (std::exchange(shaderInUse_, shader.get()) != shader.get()) shader->program.use();
    if (!described_.test(features)) {
        described_.set(features);
        describeView(shader->program);
    }
    return *shader;
}

void SurfacePass::describeView(const gl::Program& program) const {
    const Lighting& lighting = view_->lighting;
    view_->setAtmosphere(program);
    shadows_.apply(program, view_->shadowed);
    program.set("eye", view_->eye);
    const Vec3 sun = lightOf(lighting.sunColor) * lighting.sunStrength;
    program.set("sunLight", sun);
    program.set("skyLight", lightOf(lighting.skyLight) + lightOf(lighting.groundLight) * sun * bounceShare);
    program.set("groundLight", lightOf(lighting.groundLight));
    program.set("hazeDensity", 1 / lighting.hazeDistance);
}

void SurfacePass::describeLights(const Shader& shader, const Surface& surface) const {
    std::array<Vec4, mostLights> places;
    std::array<Vec3, mostLights> colours;
    std::size_t count = 0;
    for (const PointLight& light : lights_) {
        if (!light.reaches(surface.bounds)) continue;
        places[count] = {light.position, 1 / light.range};
        colours[count++] = light.colour;
    }
    glUniform4fv(shader.lightPlaces, shader.lightCount, &places[0].x);
    glUniform3fv(shader.lightColours, shader.lightCount, &colours[0].x);
}

// Drivers finish a shader at its first use, which would otherwise stall the first shot of a battle. A triangle
// that has been drawn already fails the depth test, so nothing of this shows, nor counts among the frame's draws. One
// in each view is enough, and spares the view of a newly opened place the cost of them all.
void SurfacePass::rehearse(const Draw& any) {
    const TriangleList::Run sample{any.run.first, 1};
    const auto counted = std::pair(stream_.draws, stream_.trianglesDrawn);
    std::vector<int> suns{sunlit, sunlit | movingShadows};
    // Only where work is spared are triangles given no sun, or told apart by what of the shadows they need.
    if (view_->frugal) {
        suns.push_back(0);
        for (const int sun : std::initializer_list<int>{sunlit, sunlit | movingShadows})
            for (const int shading : std::initializer_list<int>{distant, inNearMap, distant | inNearMap})
                suns.push_back(sun | shading);
    }
    for (const int lights : std::initializer_list<int>{0, oneLight, manyLights})
        for (const int sun : suns)
            if (!shaders_.made_[lights | sun]) {
                draw({any.surface, sample, lights | sun});
                std::tie(stream_.draws, stream_.trianglesDrawn) = counted;
                return;
            }
}

void SurfacePass::draw(const Draw& draw) {
    const Surface& surface = *draw.surface;
    const Material& material = *surface.material;
    const Shader& shader = use(draw.features);

    Vec2 offset = material.textureOffset;
    if (draw.features & textured) {
        offset.x += material.getFloat("_panning") * now();
        textures_.bind(gl::Unit::picture, pictureOf(surface), Textures::Edge::repeat);
    }
    if (draw.features & lightMapped) textures_.bind(gl::Unit::lightMap, lightMapOf(surface), Textures::Edge::clamp);
    if (shader.lightCount > 0) describeLights(shader, surface);
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &(*surface.toWorld)[0].x);
    const Color tint = material.tint * surface.source->tint;
    glUniform4fv(shader.tint, 1, &tint.x);
    glUniform4f(shader.finish, glm::fract(offset.x), glm::fract(offset.y), material.unlit || surface.source->unlit,
                material.gloss);
    glUniform1f(shader.covering, material.blend != Material::Blend::additive);
    stream_.draw(draw.run);
}

} // namespace redoubt
