#include "platform/render/private/textures.h"

#include <span>

namespace redoubt {
namespace {

/// Pictures that are written to are shown near their own size, and would have to remake the smaller ones each time.
bool hasSmallerSizes(const Picture::Pixels& pixels) {
    return pixels.isBaked();
}

// The smaller sizes are made here rather than by the driver, whose first mipmap of each format costs a software
// renderer a tenth of a second.
void upload(const Picture::Pixels& pixels) {
    const bool coverage = pixels.format == Picture::Format::coverage;
    const int channels = coverage ? 1 : 4;
    const auto uploadLevel = [&](int level, glm::ivec2 size, const std::uint8_t* bytes) {
        glTexImage2D(GL_TEXTURE_2D, level, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, coverage ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, bytes);
    };
    // The driver keeps its own copy, so a baked picture's bytes are only held while they are handed over.
    const std::vector<std::uint8_t> baked = pixels.isBaked() ? pixels.read() : std::vector<std::uint8_t>();
    const std::span<const std::uint8_t> source = pixels.isBaked() ? std::span(baked) : std::span(pixels.bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadLevel(0, pixels.size, source.data());
    if (hasSmallerSizes(pixels)) {
        std::vector<std::uint8_t> bytes;
        glm::ivec2 size = pixels.size;
        for (int level = 1; size != glm::ivec2(1); ++level) {
            bytes = halved(level == 1 ? source : std::span<const std::uint8_t>(bytes), size, channels);
            size = glm::max(size / 2, 1);
            uploadLevel(level, size, bytes.data());
        }
    }
    if (!coverage) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

} // namespace

std::vector<std::uint8_t> halved(std::span<const std::uint8_t> bytes, glm::ivec2 size, int channels) {
    const glm::ivec2 smaller = glm::max(size / 2, 1);
    const auto index = [&](glm::ivec2 texel, int width, int channel) {
        return (std::size_t(texel.y) * std::size_t(width) + std::size_t(texel.x)) * std::size_t(channels) +
               std::size_t(channel);
    };
    std::vector<std::uint8_t> out(index({0, smaller.y}, smaller.x, 0));
    const auto at = [&](int x, int y, int channel) {
        return unsigned(bytes[index(glm::min(glm::ivec2(x, y), size - 1), size.x, channel)]);
    };
    for (int y = 0; y < smaller.y; ++y)
        for (int x = 0; x < smaller.x; ++x)
            for (int channel = 0; channel < channels; ++channel) {
                const unsigned sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                     at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                out[index({x, y}, smaller.x, channel)] = std::uint8_t((sum + 2) / 4);
            }
    return out;
}

Picture Textures::whitePixel() {
    constexpr std::uint8_t white[] = {255, 255, 255, 255};
    Picture picture = Picture::blank(1, 1);
    picture.write(0, 0, 1, 1, white);
    return picture;
}

void Textures::bind(gl::Unit unit, const Picture& picture, Edge edge) {
    const auto pixels = (picture ? picture : white_).pixels();
    Entry& entry = entries_[pixels.get()];
    gl::bind(unit, entry.texture);

    const bool fresh = entry.pixels.expired();
    if (fresh || entry.revision != pixels->revision) upload(*pixels);
    if (fresh || entry.edge != edge)
        gl::setSampling(hasSmallerSizes(*pixels) ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                        edge == Edge::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    entry.pixels = pixels;
    entry.revision = pixels->revision;
    entry.edge = edge;
}

void Textures::sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.pixels.expired(); });
}

} // namespace redoubt
