/*
 * Holds one JSON object as a map from keys to QZValue and converts values on demand. The
 * constructor turns nested tables into shared QZMap trees. The int, long, double and bool getters
 * go through converted, which finds the value, tries conversionOf and otherwise gives the caller's
 * fallback; the stored value stays as it is, so one key can be read as several types.
 * QZValue::ToString and QZMap::ToString call each other to print nested content.
 */
#include "foundation/catalogue/qz_map.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace redoubt {

namespace {

QZTree treeOf(const JsonValue& value) {
    return value.as<JsonTable>() ? std::make_shared<QZMap>(value) : nullptr;
}

// Makes a tree of a table and keeps any other value under its exact type; a nested list stays a
// JsonList until entriesOf converts it.
QZValue entryOf(const JsonValue& value) {
    return std::visit(
        [&]<class T>(const T& content) -> QZValue {
            if constexpr (std::is_same_v<T, JsonTable>) {
                return treeOf(value);
            } else {
                return QZValue(std::in_place_type<T>, content);
            }
        },
        value);
}

template <class Entry>
std::vector<Entry> listOf(const JsonList& list, Entry (*convert)(const JsonValue&)) {
    std::vector<Entry> entries;
    for (const JsonValue& item : list) entries.push_back(convert(item));
    return entries;
}

// Brings the three list forms to one. No result means that the value is not a list, which a caller
// can tell from an empty list.
std::optional<QZList> entriesOf(const QZValue& value) {
    if (const auto* list = std::get_if<QZList>(&value)) return *list;
    if (const auto* list = std::get_if<JsonList>(&value)) return listOf(*list, entryOf);
    const auto* trees = std::get_if<QZTreeList>(&value);
    if (!trees) return {};
    QZList entries;
    // An item that was not an object is a null tree, and becomes a null value.
    for (const QZTree& tree : *trees) entries.push_back(tree ? QZValue(tree) : QZValue());
    return entries;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For blank text the first search gives npos, so min removes everything; the last search then
    // gives npos too, and npos + 1 wraps to 0, an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class T>
std::optional<T> parsed(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        // These two must match exactly, before trimming and lowering: YES is refused, while True
        // with blanks around it is accepted below.
        if (text == "1" || text == "yes") return true;
        std::string word(trimmed(text));
        for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        text = trimmed(text);
        // from_chars takes no leading plus, so +5 loses it; +-5 keeps it and is refused.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T number{};
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text has to be used up: 12px gives nothing, and neither does 3.5 for an int or
        // a number out of range.
        return error == std::errc() && stop == text.data() + text.size() ? std::optional(number) : std::nullopt;
    }
}

template <class T>
std::optional<T> narrowed(float value) {
    if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        constexpr auto lowest = static_cast<float>(std::numeric_limits<T>::min());
        // The lowest value is a power of two and exact as a float, while the highest may not be,
        // so the upper limit is -lowest, excluded: for int, -2147483648 passes and 2147483648 does
        // not. The negated test also refuses NaN.
        if (!(value >= lowest && value < -lowest)) return {};
        // Rounds instead of cutting; in the default rounding mode a half goes to the even
        // neighbour, so 2.5 gives 2 and 3.5 gives 4.
        value = std::nearbyint(value);
    }
    return static_cast<T>(value);
}

// Null, lists and trees have no conversion and give nothing. For a bool, any number but 0 is true.
template <class T>
std::optional<T> conversionOf(const QZValue& value) {
    if (const auto* truth = std::get_if<bool>(&value)) return *truth;
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* fraction = std::get_if<float>(&value)) return narrowed<T>(*fraction);
    if (const auto* text = std::get_if<std::string>(&value)) return parsed<T>(*text);
    return {};
}

std::string quotedIf(bool isQuoted, const QZValue& value) {
    return isQuoted ? '"' + value.ToString() + '"' : value.ToString();
}

} // namespace

std::string QZValue::ToString() const {
    if (const auto* truth = std::get_if<bool>(this)) return *truth ? "True" : "False";
    if (const auto* whole = std::get_if<int>(this)) return std::to_string(*whole);
    if (const auto* fraction = std::get_if<float>(this)) return format("{}", *fraction);
    if (const auto* text = std::get_if<std::string>(this)) return *text;
    if (const auto* tree = std::get_if<QZTree>(this)) return *tree ? (*tree)->ToString() : "";
    const auto entries = entriesOf(*this);
    if (!entries) return "";
    std::string members;
    for (const QZValue& entry : *entries) {
        // Entries other than trees are quoted, numbers too: a list of 1 and 2 prints as ["1","2"].
        members += (members.empty() ? "" : ",") + quotedIf(!std::holds_alternative<QZTree>(entry), entry);
    }
    return '[' + members + ']';
}

QZMap::QZMap(const JsonValue& table) {
    if (!table.as<JsonTable>()) return;
    for (const auto& [key, value] : *table.as<JsonTable>()) {
        const auto* list = value.as<JsonList>();
        if (!list) {
            m_properties[key] = entryOf(value);
        } else if (!list->empty()) {
            // An empty list is not stored, so its key reads as absent. The first item decides the
            // form: if it is a table, later items that are not tables become null trees; otherwise
            // the mix is kept as values.
            m_properties[key] =
                list->front().as<JsonTable>() ? QZValue(listOf(*list, treeOf)) : QZValue(listOf(*list, entryOf));
        }
    }
}

const QZValue& QZMap::GetProperty(std::string_view key) const {
    // One shared null value lets a missing key return a reference too.
    static const QZValue null;
    const auto found = m_properties.find(key);
    return found == m_properties.end() ? null : found->second;
}

QZList QZMap::GetIList(std::string_view key) const {
    return entriesOf(GetProperty(key)).value_or(QZList());
}

// The tree owns what the pointer names, so the pointer must not outlive it. A value that is not an
// object gives null, like a missing key.
const QZMap* QZMap::operator[](std::string_view key) const {
    const auto* tree = std::get_if<QZTree>(&GetProperty(key));
    return tree ? tree->get() : nullptr;
}

template <class T>
T QZMap::converted(std::string_view key, std::string_view kind, T fallback) const {
    const QZValue& value = GetProperty(key);
    // Null or absent falls back silently; a value that is there but does not convert is warned
    // about first.
    if (value.isNull()) return fallback;
    const auto result = conversionOf<T>(value);
    if (!result) warnOfKind(kind, key);
    return result.value_or(fallback);
}

void QZMap::warnOfKind(std::string_view kind, std::string_view key) const {
    logWarning("Exception while converting to {}: \"{}\" holds {}", kind, escaped(key),
               escaped(GetProperty(key).ToString()));
}

int QZMap::GetIntValueForKey(std::string_view key, int fallback) const {
    return converted(key, "int", fallback);
}

std::int64_t QZMap::GetLongValueForKey(std::string_view key, int fallback) const {
    // The type is spelled out because the int fallback would otherwise make T an int.
    return converted<std::int64_t>(key, "long", fallback);
}

double QZMap::GetDoubleValueForKey(std::string_view key, double fallback) const {
    return converted(key, "double", fallback);
}

float QZMap::GetFloatValueForKey(std::string_view key, int fallback) const {
    return typed(key, static_cast<float>(fallback));
}

bool QZMap::GetBoolValueForKey(std::string_view key, bool fallback) const {
    return converted(key, "bool", fallback);
}

std::string QZMap::GetStringValueForKey(std::string_view key, std::string_view fallback) const {
    const auto text = GetProperty<std::string>(key);
    // An empty text counts as missing.
    return text.empty() ? std::string(fallback) : text;
}

std::vector<std::string> QZMap::GetAllKeysN() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_properties) keys.push_back(key);
    return keys;
}

std::vector<QZValue> QZMap::GetAllValuesN() const {
    std::vector<QZValue> values;
    for (const auto& [key, value] : m_properties) values.push_back(value);
    return values;
}

std::string QZMap::ToString() const {
    std::string members;
    for (const auto& [key, value] : m_properties) {
        // Numbers stay bare here, unlike those inside a list; a null prints as an empty pair of
        // quotes.
        const bool isQuoted =
            value.isNull() || std::holds_alternative<bool>(value) || std::holds_alternative<std::string>(value);
        members += format("{}\"{}\":{}", members.empty() ? "" : ",", key, quotedIf(isQuoted, value));
    }
    return '{' + members + '}';
}

} // namespace redoubt
