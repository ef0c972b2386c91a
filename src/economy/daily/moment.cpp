/*
 * Counts time in ticks of 100 nanoseconds since the year 1 and keeps moments as text in the
 * preferences. `saved` parses the stored text or stores the present in its place, so in
 * `hasDayPassedSince` a new key starts a full day's wait.
 */
#include "economy/daily/moment.h"

#include <charconv>
#include <limits>

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

using namespace std::chrono;

constexpr sys_days yearOne = 1y / January / 1;
constexpr Moment::Ticks latestMoment = sys_days(10000y / January / 1) - yearOne;
// Only the top bit is set in this value, so it can be or-ed onto a count and masked off again.
constexpr std::int64_t localTimeMark = std::numeric_limits<std::int64_t>::min();

} // namespace

Moment Moment::now() {
    Moment moment;
    moment.sinceYearOne_ = floor<Ticks>(wallClock()) - yearOne;
    return moment;
}

Moment Moment::saved(std::string_view key) {
    if (const auto moment = fromText(prefs().getString(key))) return *moment;
    // Left as it was, the moment would count as now for ever, and its day would never end.
    const Moment present = now();
    present.save(key);
    return present;
}

void Moment::save(std::string_view key) const {
    prefs().setString(key, text());
}

std::string Moment::text() const {
    return std::to_string(sinceYearOne_.count() | localTimeMark);
}

std::optional<Moment> Moment::fromText(std::string_view text) {
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    Moment moment;
    // Clearing the top bit leaves no negative count, so the upper bound is the only range check
    // needed.
    moment.sinceYearOne_ = Ticks(value & ~localTimeMark);
    if (error != std::errc() || stop != text.end() || moment.sinceYearOne_ >= latestMoment) return {};
    return moment;
}

bool hasDayPassedSince(std::string_view key) {
    const Moment then = Moment::saved(key);
    const Moment::Ticks difference = Moment::now() - then;
    logOldLine("oldDate: {}", then.text());
    logOldLine("Difference: {}", duration_cast<std::chrono::seconds>(difference % 1min).count());
    // A stored moment ahead of the clock gives a negative difference, which counts as no day
    // passed.
    return difference >= days(1);
}

} // namespace redoubt
