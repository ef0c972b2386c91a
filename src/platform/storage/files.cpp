/*
 * Reads whole files into memory and replaces them by way of a draft, using POSIX calls on files
 * that Descriptor closes on leaving scope. A file that cannot be read comes back as an empty
 * optional, while a failed write is also logged.
 */
#include "platform/storage/files.h"

#include <cstring>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/scene/runtime.h"
#include "platform/storage/private/descriptor.h"

namespace redoubt {

namespace {

bool writeThrough(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return false;
    // write may take fewer bytes than offered, so the rest is offered again.
    while (!bytes.empty()) {
        const ssize_t written = write(file.number(), bytes.data(), bytes.size());
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    // writeFile renames only after this sync, so the final name does not come to stand for bytes
    // still on their way to the disk.
    return fsync(file.number()) == 0;
}

} // namespace

std::string persistentDataPath() {
    return runtime().options().dataFolder / "";
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file) return {};
    std::string bytes;
    char chunk[1 << 14];
    // A negative count enters the loop and drops what was read; 0 is the end of the file. An empty
    // file gives an empty string, not nothing.
    while (const ssize_t count = read(file.number(), chunk, sizeof chunk)) {
        if (count < 0) return {};
        bytes.append(chunk, count);
    }
    return bytes;
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The draft lies in the same folder, so the rename can swap old for new in one step.
    const std::string draft = path.string() + ".new";
    if (writeThrough(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) return true;
    logWarning("Cannot write {}: {}", path.string(), std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

std::optional<std::string> textResource(std::string_view name) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // The first ending that can be read wins: a .json hides a .txt of the same name.
    for (const char* ending : {"json", "txt", "xml"}) {
        auto text = readFile(dataPath(format("{}.{}", name, ending)));
        if (text) return text->starts_with(byteOrderMark) ? text->substr(byteOrderMark.size()) : text;
    }
    return {};
}

} // namespace redoubt
