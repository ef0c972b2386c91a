/*
 * Builds asset and data paths from the program's own location, which Linux gives through /proc.
 */
#include "platform/core/resources.h"

namespace redoubt {

const std::filesystem::path& resourceFolder() {
    // A program at /opt/bin/game gives /opt/share/redoubt.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "redoubt";
    return folder;
}

std::filesystem::path assetPath(std::string_view relative) {
    return resourceFolder() / "assets" / relative;
}

std::filesystem::path dataPath(std::string_view relative) {
    return resourceFolder() / "data" / relative;
}

} // namespace redoubt
