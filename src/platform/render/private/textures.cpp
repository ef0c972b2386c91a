#include "platform/render/private/textures.h"

namespace redoubt {
namespace {

/// Pictures that are written to are shown near their own size, and would have to remake the smaller ones each time.
bool hasSmallerSizes(const Picture::Pixels& pixels) {
    return pixels.isBaked();
}

void upload(const Picture::Pixels& pixels) {
    const bool coverage = pixels.format == Picture::Format::coverage;
    // The driver keeps its own copy, so a baked picture's bytes are only held while they are handed over.
    const std::vector<std::uint8_t> baked = pixels.isBaked() ? pixels.read() : std::vector<std::uint8_t>();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, pixels.size.x, pixels.size.y, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, (pixels.isBaked() ? baked : pixels.bytes).data());
    if (hasSmallerSizes(pixels)) glGenerateMipmap(GL_TEXTURE_2D);
    if (!coverage) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

} // namespace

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
