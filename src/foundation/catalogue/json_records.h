#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/catalogue/json_serializer.h"

/// Decoding into records, and encoding them. A record lists its serialisable fields by name:
///
///     static void fields(auto& self, auto visit) {
///         visit("name", self.name);
///         visit("waves", self.waves);
///     }
namespace redoubt::Utils::JsonSerializer {

template <class T>
concept Record = requires(T& record) {
    T::fields(record, [](std::string_view, auto&) {});
};

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

/// Sets `field` from a value of its kind, and leaves it alone otherwise.
template <class T>
void fill(T& field, const JsonValue& value) {
    if constexpr (Record<T>) {
        const auto* table = value.as<JsonTable>();
        if (!table) return;
        T::fields(field, [&](std::string_view name, auto& member) {
            if (const auto found = table->find(name); found != table->end()) fill(member, found->second);
        });
    } else if constexpr (List<T>) {
        const auto* list = value.as<JsonList>();
        if (!list) return;
        field.clear();
        for (const JsonValue& item : *list) fill(field.emplace_back(), item);
    } else if (const T* same = value.as<T>()) {
        field = *same;
    } else if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = value.as<int>()) field = static_cast<float>(*whole);
    }
}

/// A date in the form that reads back without loss: 2024-02-29T13:05:00.0000000Z.
std::string roundTripText(std::chrono::system_clock::time_point date);

template <class T>
JsonValue valueOf(const T& field) {
    if constexpr (Record<T>) {
        JsonTable table;
        T::fields(field, [&](std::string_view name, const auto& member) { table.emplace(name, valueOf(member)); });
        return table;
    } else if constexpr (List<T>) {
        JsonList list;
        for (const auto& item : field) list.push_back(valueOf(item));
        return list;
    } else if constexpr (std::is_same_v<T, std::chrono::system_clock::time_point>) {
        return roundTripText(field);
    } else {
        return field;
    }
}

template <Record T>
void Decode(T& record, std::string_view text) {
    fill(record, Decode(text));
}

template <Record T>
T Decode(std::string_view text) {
    T record;
    Decode(record, text);
    return record;
}

template <Record T>
std::string Encode(const T& record) {
    return Encode(valueOf(record));
}

} // namespace redoubt::Utils::JsonSerializer
