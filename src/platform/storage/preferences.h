#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/error.h"

namespace redoubt {

class SaveFile;

/// The save cannot be used, and playing on would risk it. The text is meant for the player.
class SaveError : public FatalError {
public:
    using FatalError::FatalError;
};

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// The player's saved values. Reads come from memory, and each frame's changes reach the disk in one
/// transaction, so a price and what it bought are saved together or not at all.
class Preferences {
public:
    /// Opens the save in `folder`; an empty path keeps the values in memory only. A damaged save is set aside.
    /// Throws SaveError when the save cannot be read or another copy of the game is using it.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    bool has(std::string_view key) const { return values_.contains(key); }

    // A key that is absent, or that holds another type, gives the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Writes the changes since the last commit. What cannot be written is reported once and kept for the next.
    void commit();

    /// Hands over, once, what the player should be told about their save.
    std::optional<std::string> takeProblem();

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, SavedValue value);
    void report(std::string problem);

    std::unique_ptr<SaveFile> file_;
    SavedValues values_;
    SavedValues unsaved_;
    bool isFailing_ = false;
    std::optional<std::string> problem_;
};

/// The saved values of the current run, kept in its data folder.
Preferences& prefs();

} // namespace redoubt
