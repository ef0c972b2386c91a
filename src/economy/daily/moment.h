#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

/// A point in time as the daily rewards keep it. It is in UTC, so a change of time zone moves nothing.
class Moment {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static Moment now();
    /// The moment saved under a key. One that is absent or cannot be read counts as now, and is saved as such.
    static Moment saved(std::string_view key);
    void save(std::string_view key) const;

    /// The saved form: the ticks since 1 January of the year 1 with the top bit set, as signed decimal text.
    std::string text() const;
    static std::optional<Moment> fromText(std::string_view text);

    Ticks operator-(Moment earlier) const { return sinceYearOne_ - earlier.sinceYearOne_; }

private:
    Ticks sinceYearOne_{};
};

/// The rule by which every daily reward renews: a whole day has passed since the moment saved under the key.
bool hasDayPassedSince(std::string_view key);

} // namespace redoubt
