#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace redoubt {

/// Four bytes a pixel (red, green, blue, opacity), in rows from the top.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<uint8_t> bytes;

    glm::ivec4 at(int x, int y) const {
        const uint8_t* pixel = &bytes.at(size_t(y * size.x + x) * 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

/// All three throw an error that names the file.
Bitmap readPng(const std::filesystem::path& file);
/// Reads no more of the file than its header.
glm::ivec2 pngSize(const std::filesystem::path& file);
void writePng(const std::filesystem::path& file, const Bitmap& bitmap);

} // namespace redoubt
