#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/storage/preferences.h"
#include "platform/storage/private/descriptor.h"

namespace redoubt {

class Database;

/// The database behind the preferences, and the lock that keeps a second copy of the game away from it.
/// Every failure is a SaveError.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    /// Every saved value, or nothing when the file is damaged.
    std::optional<SavedValues> load();
    /// Moves a damaged file, and the files that belong with it, to a name that nothing else has, and returns it.
    /// A stop on the way loses nothing: the next start finds the save damaged, and finishes the move.
    std::filesystem::path setAside();
    /// Stores all of the values or none of them.
    void store(const SavedValues& values);

private:
    void lockFolder();
    bool exists(const std::filesystem::path& path) const;
    /// Whether a damaged file, or anything that belongs with one, already has this name.
    bool isTaken(const std::filesystem::path& aside) const;
    /// Makes the renames in the folder last.
    bool syncFolder() const;
    /// Where the damaged save goes: where it was going, or a new name, noted down.
    std::filesystem::path asideName();
    [[noreturn]] void failToRead(std::string_view reason) const;

    std::filesystem::path folder_, path_, asideNote_;
    std::optional<Descriptor> lock_;
    std::unique_ptr<Database> writer_;
};

} // namespace redoubt
