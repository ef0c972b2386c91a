/*
 * Reads and writes pictures through the stb libraries, and turns their failures into a
 * `FatalError`.
 */
#include "platform/assets/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <memory>

#include "platform/core/error.h"

namespace redoubt {

Bitmap readPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    // stb allocates the pixels, so its own function has to free them, on the way out by a throw
    // too. The 4 asks for four channels whatever the file holds; without opacity of its own, a
    // picture comes out opaque.
    const std::unique_ptr<uint8_t, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, 4), stbi_image_free);
    if (!bytes) throw FatalError("The picture " + file.string() + " is missing or damaged");
    bitmap.bytes.assign(bytes.get(), bytes.get() + size_t(bitmap.size.x) * size_t(bitmap.size.y) * 4);
    return bitmap;
}

glm::ivec2 pngSize(const std::filesystem::path& file) {
    glm::ivec2 size{0};
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr))
        throw FatalError("The picture " + file.string() + " is missing or damaged");
    return size;
}

void writePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    // The last argument is the length of a row in bytes.
    if (!stbi_write_png(file.c_str(), bitmap.size.x, bitmap.size.y, 4, bitmap.bytes.data(), bitmap.size.x * 4))
        throw FatalError("Cannot write the picture " + file.string());
}

} // namespace redoubt
