/*
 * Turns a JsonValue tree into JSON text, and a date into UTC text. Encode visits the root with one
 * JsonWriter; lists and tables visit their items with that same writer, so all the text gathers in
 * its out string in document order.
 */
#include <cmath>

#include "foundation/catalogue/json_records.h"
#include "platform/core/format.h"

namespace redoubt {

namespace {

struct JsonWriter {
    std::string out;

    void operator()(std::monostate) { out += "null"; }
    void operator()(bool value) { out += value ? "true" : "false"; }
    void operator()(int value) { out += std::to_string(value); }

    /// Always with a decimal point, since that is what makes the reader keep a float.
    void operator()(float value) {
        std::string number = std::isfinite(value) ? format("{}", value) : "0";
        // Without an exponent, find gives npos and min picks the end: 3 becomes 3.0. With one, the
        // point goes before it: 1e+20 becomes 1.0e+20.
        if (number.find('.') == number.npos) number.insert(std::min(number.find('e'), number.size()), ".0");
        out += number;
    }

    void operator()(const std::string& text) {
        // The two strings run in parallel: a character's position in special picks its letter in
        // letters.
        constexpr std::string_view special = "\"\\\b\f\n\r\t", letters = "\"\\bfnrt";
        out += '"';
        for (const char character : text) {
            if (const auto at = special.find(character); at != special.npos) {
                out += {'\\', letters[at]};
            } else if (static_cast<unsigned char>(character) < ' ') {
                out += format("\\u{:04x}", int{character});
            } else {
                out += character;
            }
        }
        out += '"';
    }

    void operator()(const JsonList& list) {
        out += '[';
        for (const JsonValue& item : list) {
            if (&item != &list.front()) out += ',';
            std::visit(*this, item);
        }
        out += ']';
    }

    void operator()(const JsonTable& table) {
        out += '{';
        for (const auto& [key, value] : table) {
            if (key != table.begin()->first) out += ',';
            (*this)(key);
            out += ':';
            std::visit(*this, value);
        }
        out += '}';
    }
};

} // namespace

std::string Utils::JsonSerializer::Encode(const JsonValue& value) {
    JsonWriter writer;
    std::visit(writer, value);
    return writer.out;
}

std::string Utils::JsonSerializer::roundTripText(std::chrono::system_clock::time_point date) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the time of day non-negative before 1970: one second
    // before the epoch is 1969-12-31 at 23:59:59.
    const auto midnight = floor<days>(date);
    const year_month_day day(midnight);
    // Ticks of 100 nanoseconds match the seven digits printed.
    const hh_mm_ss time(floor<duration<long long, std::ratio<1, 10'000'000>>>(date - midnight));
    return format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", int{day.year()}, unsigned{day.month()},
                  unsigned{day.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                  time.subseconds().count());
}

} // namespace redoubt
