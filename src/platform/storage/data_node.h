#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/math.h"

namespace redoubt {

/// Bad designer data. The text reads "data/guns.yaml:12: damage: expected a number".
class DataError : public FatalError {
public:
    using FatalError::FatalError;
};

/// A value, a list or a table in a designer's YAML file. Every read checks what it finds, and throws a
/// DataError that names the file and the line. Cheap to copy.
///
///     for (const DataNode& gun : DataNode::load("guns").list("guns")) {
///         gun.allowOnly({"name", "price", "muzzle"});
///         auto name = gun.get<std::string>("name");  // required
///         int price = gun.get("price", 0);           // optional
///         gun.read("muzzle", model.muzzle);          // optional, keeps the field's default
///     }
///
/// Readable types: bool, int, float, std::string, Vec2 and Vec3 ([x, y, z]), Color ("#rrggbb", "#rrggbbaa" or
/// [r, g, b] with an optional opacity), a std::vector or std::optional of a readable type, and any type T for
/// which a function `void readData(const DataNode&, T&)` is declared.
class DataNode {
public:
    /// The root of data/`name`.yaml.
    static DataNode load(std::string_view name);
    /// The roots of all the YAML files in data/`folder`, in order of their names.
    static std::vector<DataNode> loadFolder(std::string_view folder);
    static DataNode parse(const std::string& text, std::string_view fileName);

    template <class T>
    T as() const {
        T value{};
        readData(*this, value);
        return value;
    }

    /// The value that the node's text stands for among `choices`.
    template <class T>
    T oneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == text()) return value;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        fail("expected one of " + names);
    }

    bool isValue() const;
    bool isList() const;
    bool isTable() const;
    /// A single value, as it was written.
    const std::string& text() const;

    /// The items of a list.
    std::vector<DataNode> items() const;
    /// The values of a table, in the file's order; each knows its `key`.
    std::vector<DataNode> entries() const;
    /// The key that this node stands under in its table.
    const std::string& key() const;
    /// The file that the node was read from, as its faults name it: "data/stages/1-2.yaml".
    const std::string& fileName() const;

    bool has(std::string_view key) const { return find(key).has_value(); }
    std::optional<DataNode> find(std::string_view key) const;
    /// The value under a key that must be there.
    DataNode operator[](std::string_view key) const;
    /// The items of the list under a key; none when the key is absent.
    std::vector<DataNode> list(std::string_view key) const;

    template <class T>
    T get(std::string_view key) const {
        return (*this)[key].as<T>();
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        read(key, fallback);
        return fallback;
    }
    std::string get(std::string_view key, const char* fallback) const { return get<std::string>(key, fallback); }
    /// Sets `field` if the key is there.
    template <class T>
    void read(std::string_view key, T& field) const {
        if (const auto node = find(key)) readData(*node, field);
    }

    /// Fails on any other key, so that a misspelt one is not silently ignored.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// Throws a DataError that points at this node: `fail("expected at least one wave")`.
    [[noreturn]] void fail(std::string_view problem) const;
    /// Fails with `problem` unless `holds`.
    void require(bool holds, std::string_view problem) const;

    struct Content;

private:
    explicit DataNode(std::shared_ptr<const Content> content) : content_(std::move(content)) {}
    std::vector<DataNode> children() const;

    std::shared_ptr<const Content> content_;
};

void readData(const DataNode& node, bool& value);
void readData(const DataNode& node, int& value);
void readData(const DataNode& node, float& value);
void readData(const DataNode& node, std::string& value);
void readData(const DataNode& node, Vec2& value);
void readData(const DataNode& node, Vec3& value);
void readData(const DataNode& node, Color& value);

template <class T>
void readData(const DataNode& node, std::optional<T>& value) {
    value = node.as<T>();
}

template <class T>
void readData(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.items()) values.push_back(item.as<T>());
}

} // namespace redoubt
