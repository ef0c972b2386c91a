#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace redoubt {

struct JsonValue;
using JsonList = std::vector<JsonValue>;
using JsonTable = std::map<std::string, JsonValue, std::less<>>;

/// A node of a decoded document. Texts are UTF-8.
struct JsonValue : std::variant<std::monostate, bool, int, float, std::string, JsonList, JsonTable> {
    using variant::variant;

    bool isNull() const { return index() == 0; }
    /// The value if it is a T, else null.
    template <class T>
    const T* as() const {
        return std::get_if<T>(this);
    }
};

/// The catalogue's lenient JSON. Every number passes through a float, and one written without a decimal
/// point is then cut to an integer. Stray commas, and anything after the first value, are ignored.
namespace Utils::JsonSerializer {

/// A damaged document decodes to null, and so does one nested too deep or holding too many values to read in a frame.
JsonValue Decode(std::string_view text);
JsonValue Decode(std::string_view text, bool& success);
/// Reads the bytes as ASCII.
JsonValue Decode(std::span<const std::byte> bytes);

std::string Encode(const JsonValue& value);

} // namespace Utils::JsonSerializer

} // namespace redoubt
