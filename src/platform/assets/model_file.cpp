/*
 * Finds a model's file and unpacks it whole into memory, trusting the size in the file's own
 * header only if exactly that many bytes follow.
 */
#include "platform/assets/model_file.h"

#include <zlib.h>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/core/format.h"
#include "platform/core/resources.h"

namespace redoubt {

std::filesystem::path modelPath(std::string_view name) {
    auto packed = assetPath(format("models/{}.glb.gz", name));
    // When neither file exists this still gives the plain path, and it is `readModelFile` that
    // then throws.
    return std::filesystem::exists(packed) ? packed : assetPath(format("models/{}.glb", name));
}

std::vector<unsigned char> readModelFile(const std::filesystem::path& path) {
    constexpr std::uint32_t largestFile = 1 << 30;
    // zlib hands over a file that is not packed as it stands.
    const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), gzclose);
    if (!file) throw std::runtime_error("there is no such file");

    struct {
        std::uint32_t magic, version, fileSize;
    } header{};
    const bool hasHeader = gzfread(&header, sizeof header, 1, file.get()) == 1;
    if (!hasHeader || header.fileSize < sizeof header || header.fileSize > largestFile)
        throw std::runtime_error("it is not a glTF file");

    // Asking for one byte more reads on to the checksum.
    std::vector<unsigned char> bytes(header.fileSize + 1);
    std::memcpy(bytes.data(), &header, sizeof header);
    // For a stated size of 100 the 12 header bytes are already in place, 89 are asked for and
    // exactly 88 must come. Fewer means a cut file, and 89 means one that runs on past its stated
    // size.
    if (gzread(file.get(), &bytes[sizeof header], bytes.size() - sizeof header) != int(header.fileSize - sizeof header))
        throw std::runtime_error("it is cut short or damaged");
    bytes.pop_back();
    return bytes;
}

} // namespace redoubt
