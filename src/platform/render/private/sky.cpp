/*
 * Builds a dome of triangles and a tiling two-channel cloud texture, and draws the one with the
 * other bound, coloured by the view's lighting. The first sky to be constructed starts the cloud
 * texels on another thread, and all later ones share that result. Each sky uploads them in its own
 * first draw, which waits if they are not ready; after that a draw only sets values and issues the
 * dome.
 */
#include "platform/render/private/sky.h"

#include <future>
#include <glm/gtc/noise.hpp>

#include "platform/render/private/shaders.h"

namespace redoubt {
namespace {

constexpr int cloudMapSize = 384;
const Vec2 cloudDrift{0.0011f, 0.0004f}; // Widths of the cloud map a second.

std::vector<Vec3> dome() {
    // Degrees above the horizon; closest where the colour changes fastest.
    constexpr std::array rings{-90.0f, -25.0f, 0.0f, 3.0f, 7.0f, 12.0f, 19.0f, 28.0f, 40.0f, 55.0f, 72.0f, 90.0f};
    constexpr int sectors = 32;
    const auto point = [&](std::size_t ring, int sector) {
        // The remainder brings sector 32 back to exactly the angle of sector 0, so the dome closes
        // without a crack.
        return fromAngles({-rings[ring], float(sector % sectors) * 360 / sectors, 0}) * worldForward;
    };
    std::vector<Vec3> corners;
    // Eleven bands of 32 sectors, at two triangles each, give 2112 corners.
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (int sector = 0; sector < sectors; ++sector)
            corners.insert(corners.end(), {point(ring, sector), point(ring + 1, sector), point(ring + 1, sector + 1),
                                           point(ring, sector), point(ring + 1, sector + 1), point(ring, sector + 1)});
    return corners;
}

/// Broad banks with billows on them, repeating every 1.
float cloudDensity(Vec2 place) {
    // The noise wraps after `period` units, which is where `place` reaches 1; a period that is not
    // whole would leave a seam.
    const auto noise = [&](float period) { return glm::perlin(place * period, Vec2(period)); };
    return 0.4f + 0.26f * noise(2) + 0.3f * noise(5) + 0.2f * std::abs(noise(10)) + 0.12f * std::abs(noise(21)) +
           0.05f * std::abs(noise(43));
}

std::vector<glm::u8vec2> cloudMap() {
    std::vector<std::uint8_t> density;
    for (int y = 0; y < cloudMapSize; ++y)
        for (int x = 0; x < cloudMapSize; ++x)
            density.push_back(std::uint8_t(255 * clamp01(cloudDensity(Vec2(x, y) / float(cloudMapSize)))));

    // Four rows and four texels on: texel (0, 0) takes its second channel from index 1540, which
    // is (4, 4). The remainder below wraps the last rows to the first.
    constexpr std::size_t littleWay = 4 * cloudMapSize + 4;
    std::vector<glm::u8vec2> texels;
    for (std::size_t i = 0; i < density.size(); ++i)
        texels.emplace_back(density[i], density[(i + littleWay) % density.size()]);
    return texels;
}

} // namespace

Sky::Sky() : program_(shaders::atmosphere, shaders::skyVertex, shaders::skyFragment) {
    const auto corners = dome();
    vertexCount_ = GLsizei(corners.size());
    glBindVertexArray(layout_);
    gl::fill<Vec3>(GL_ARRAY_BUFFER, vertices_, corners, GL_STATIC_DRAW);
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);

    // Worked out once a run, beside the first pictures, which have no sky.
    static const std::shared_future<std::vector<glm::u8vec2>> texels = std::async(std::launch::async, cloudMap).share();
    cloudTexels_ = &texels;
}

void Sky::draw(const View& view) {
    // The exchange leaves null behind, so the upload happens once.
    if (const auto texels = std::exchange(cloudTexels_, nullptr)) {
        gl::bind(gl::Unit::picture, clouds_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, cloudMapSize, cloudMapSize, 0, GL_RG, GL_UNSIGNED_BYTE,
                     texels->get().data());
        gl::setSampling(GL_LINEAR, GL_REPEAT);
    }
    gl::setBlending(gl::Blending::opaque);
    program_.use();
    view.setAtmosphere(program_);
    program_.set("zenithColour", Vec3(view.lighting.zenith));
    program_.set("cloudColour", Vec3(view.lighting.cloudColor));
    program_.set("clearness", lerp(0.74f, 0.24f, view.lighting.cloudCover));
    // Whole widths can be dropped because the texture repeats: after 1000 seconds, 1.1 becomes
    // 0.1.
    program_.set("drift", glm::fract(cloudDrift * now()));
    gl::bind(gl::Unit::picture, clouds_);
    glBindVertexArray(layout_);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}

} // namespace redoubt
