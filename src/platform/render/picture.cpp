/*
 * Keeps one set of pixels for each baked picture name, shared by the pictures made from it, and
 * lets blank pictures be filled by hand. Making a baked picture records just its name and size;
 * the file is decoded when its pixels are read. Colours leave both paths multiplied by their
 * opacity, so a reader need not ask which kind it holds.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/assets/image_file.h"
#include "platform/core/format.h"
#include "platform/core/resources.h"

namespace redoubt {
namespace {

std::filesystem::path fileOf(std::string_view name) {
    return assetPath(format("pictures/{}.png", name));
}

std::size_t bytesPerPixel(Picture::Format format) {
    return format == Picture::Format::colour ? 4 : 1;
}

/// Without this, filtering would bleed the colour of transparent pixels into the edges.
void multiplyByOpacity(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const int opacity = bytes[i + 3];
        if (opacity == 255) continue;
        // Adding 127 rounds to the nearest: a channel of 201 at opacity 128 gives (25728 + 127) /
        // 255 = 101, where plain division would give 100.
        for (auto& channel : bytes.subspan(i, 3)) channel = std::uint8_t((channel * opacity + 127) / 255);
    }
}

std::map<std::string, std::shared_ptr<Picture::Pixels>, std::less<>>& loadedPictures() {
    static std::map<std::string, std::shared_ptr<Picture::Pixels>, std::less<>> pictures;
    return pictures;
}

} // namespace

Picture::Picture(std::string_view name) {
    if (const auto known = loadedPictures().find(name); known != loadedPictures().end()) {
        pixels_ = known->second;
        return;
    }
    pixels_ = std::make_shared<Pixels>(Pixels{std::string(name), Format::colour, pngSize(fileOf(name))});
    loadedPictures().emplace(name, pixels_);
}

std::vector<std::uint8_t> Picture::Pixels::read() const {
    if (!isBaked()) return bytes;
    Bitmap file = readPng(fileOf(name));
    multiplyByOpacity(file.bytes);
    return std::move(file.bytes);
}

Picture Picture::find(std::string_view name) {
    return std::filesystem::exists(fileOf(name)) ? Picture(name) : Picture();
}

Picture Picture::blank(int width, int height, Format format) {
    Picture picture;
    picture.pixels_ = std::make_shared<Pixels>(Pixels{.format = format, .size = {width, height}});
    picture.pixels_->bytes.resize(std::size_t(width) * std::size_t(height) * bytesPerPixel(format));
    return picture;
}

void Picture::freeUnused() {
    // A count of one means that this map alone still holds the pixels.
    std::erase_if(loadedPictures(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Picture::write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes) {
    if (pixels_->isBaked()) throw std::logic_error("A baked picture cannot be written to");
    if (width <= 0 || height <= 0) return;
    if (x < 0 || y < 0 || x + width > size().x || y + height > size().y)
        throw std::out_of_range("Pixels were written outside their picture");
    const std::size_t depth = bytesPerPixel(pixels_->format);
    const std::size_t rowLength = std::size_t(width) * depth;
    // The checks all come before the first copy, so a write that throws leaves the pixels and the
    // revision as they were.
    if (bytes.size() < rowLength * std::size_t(height)) throw std::out_of_range("Too few pixels were given");

    for (int row = 0; row < height; ++row) {
        // In a colour picture 10 wide, row 2 from x = 3 starts at pixel 23, which is byte 92.
        const auto target = std::span(pixels_->bytes).subspan(std::size_t((y + row) * size().x + x) * depth, rowLength);
        std::ranges::copy(bytes.subspan(std::size_t(row) * rowLength, rowLength), target.begin());
        // Just the bytes copied now are multiplied, since going over earlier ones again would
        // darken them twice.
        if (pixels_->format == Format::colour) multiplyByOpacity(target);
    }
    ++pixels_->revision;
}

} // namespace redoubt
