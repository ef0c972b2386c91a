/*
 * Keeps the player's values in a map in memory and passes changes to a SaveFile in batches. Reads
 * touch only values_; set also notes the change in unsaved_, which commit stores and then clears.
 * RunPreferences commits on each update, and the destructor once more for what came later.
 */
#include "platform/storage/preferences.h"

#include <utility>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/storage/private/save_file.h"

namespace redoubt {

namespace {

struct RunPreferences final : System {
    Preferences values{runtime().options().dataFolder};

    RunPreferences() : System(Phase::save) {}
    void update() override { values.commit(); }
};

} // namespace

Preferences& prefs() {
    return perRun<RunPreferences>().values;
}

Preferences::Preferences(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file_ = std::make_unique<SaveFile>(folder);
    // No value from load means a damaged save, whereas a save that does not exist yet gives an
    // empty map. setAside has to come before the first commit, which creates a new save at the
    // same path.
    if (auto saved = file_->load()) {
        values_ = std::move(*saved);
    } else {
        report(format("The save was damaged. It is kept as {}, and a new one has begun.", file_->setAside().string()));
    }
}

Preferences::~Preferences() {
    commit();
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // get_if gives null for another type, so an int 5 read through getFloat yields the fallback,
    // not 5.0.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    if (value) return *value;
    return fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return get(key, std::string(fallback));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::set(std::string_view key, SavedValue value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    // A new entry starts as int 0, so without isNew a first setInt to 0 would look unchanged and
    // not be saved.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    if (file_) unsaved_[entry->first] = std::move(value);
}

void Preferences::commit() {
    // Without a file unsaved_ stays empty, so file_ is set past this line.
    if (unsaved_.empty()) return;
    try {
        file_->store(unsaved_);
        // Skipped when store throws, which keeps the changes for the next attempt.
        unsaved_.clear();
        if (std::exchange(isFailing_, false)) logInfo("Progress is being saved again.");
    } catch (const SaveError& error) {
        if (!std::exchange(isFailing_, true)) report(error.what());
    }
}

std::optional<std::string> Preferences::takeProblem() {
    return std::exchange(problem_, std::nullopt);
}

void Preferences::report(std::string problem) {
    logWarning("{}", problem);
    problem_ = std::move(problem);
}

} // namespace redoubt
