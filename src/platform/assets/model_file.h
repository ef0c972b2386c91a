#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace redoubt {

/// Where a model such as "props/crate" lies: a binary glTF file, either gzipped as it is baked, or plain.
std::filesystem::path modelPath(std::string_view name);

/// The unpacked bytes of such a file. Throws when it is missing or damaged.
std::vector<unsigned char> readModelFile(const std::filesystem::path& path);

} // namespace redoubt
