#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/catalogue/json_serializer.h"

namespace redoubt {

class QZMap;
struct QZValue;
using QZTree = std::shared_ptr<QZMap>;
/// A list that began with a table. Whatever else it held is null.
using QZTreeList = std::vector<QZTree>;
using QZList = std::vector<QZValue>;

/// A value of a QZMap. A list inside a list keeps the reader's form.
struct QZValue : std::variant<std::monostate, bool, int, float, std::string, QZTree, QZTreeList, QZList, JsonList> {
    using variant::variant;

    bool isNull() const { return index() == 0; }
    /// The value as bare text: a text without quotes, "True" or "False", nothing for null.
    std::string ToString() const;
};

/// The tree of typed values that the catalogue's records are built from. A getter gives its fallback for an
/// absent key or a null, and also, with a warning, for a value of the wrong kind.
class QZMap {
public:
    using Dictionary = std::map<std::string, QZValue, std::less<>>;

    QZMap() = default;
    explicit QZMap(Dictionary properties) : m_properties(std::move(properties)) {}
    /// From a decoded table, leaving out its empty lists. Anything but a table gives an empty tree.
    explicit QZMap(const JsonValue& table);

    bool ContainsProperty(std::string_view key) const { return m_properties.contains(key); }
    /// Null when absent.
    const QZValue& GetProperty(std::string_view key) const;
    template <class T>
    T GetProperty(std::string_view key) const {
        return typed<T>(key, T{});
    }
    template <class T>
    T GetValueForKey(std::string_view key) const {
        return GetProperty<T>(key);
    }

    /// The entries of a list of either kind; none when absent or not a list.
    QZList GetIList(std::string_view key) const;
    /// Null when absent or not a list of T, which is QZTree or QZValue.
    template <class T>
    const std::vector<T>* GetList(std::string_view key) const {
        return std::get_if<std::vector<T>>(&GetProperty(key));
    }
    /// Null when absent or not a nested tree.
    const QZMap* operator[](std::string_view key) const;

    /// A float is rounded, a half to the even neighbour.
    int GetIntValueForKey(std::string_view key, int fallback) const;
    std::int64_t GetLongValueForKey(std::string_view key, int fallback) const;
    double GetDoubleValueForKey(std::string_view key, double fallback) const;
    /// The value must have been written with a decimal point.
    float GetFloatValueForKey(std::string_view key, int fallback) const;
    bool GetBoolValueForKey(std::string_view key, bool fallback) const;
    /// An empty text gives the fallback too.
    std::string GetStringValueForKey(std::string_view key, std::string_view fallback) const;

    void SetProperty(std::string_view key, QZValue value) { m_properties[std::string(key)] = std::move(value); }
    bool DeleteValueForKey(std::string_view key) { return m_properties.erase(std::string(key)) > 0; }

    int count() const { return static_cast<int>(m_properties.size()); }
    std::vector<std::string> Properties() const { return GetAllKeysN(); }
    std::vector<std::string> GetAllKeysN() const;
    std::vector<QZValue> GetAllValuesN() const;
    Dictionary& GetDictionary() { return m_properties; }

    std::string ToString() const;

private:
    template <class T>
    T typed(std::string_view key, T fallback) const {
        const QZValue& value = GetProperty(key);
        if (const T* same = std::get_if<T>(&value)) return *same;
        if (!value.isNull()) warnOfKind("the type asked for", key);
        return fallback;
    }
    template <class T>
    T converted(std::string_view key, std::string_view kind, T fallback) const;
    void warnOfKind(std::string_view kind, std::string_view key) const;

    Dictionary m_properties;
};

} // namespace redoubt
