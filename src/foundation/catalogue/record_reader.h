#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/catalogue/qz_map.h"
#include "platform/core/math.h"

namespace redoubt {

/// How every record reads its keys: an absent key leaves the field alone, and a null gives the fallback.
/// Each read tells whether the key was there.
class RecordReader {
public:
    explicit RecordReader(const QZMap& map) : map_(map) {}

    bool operator()(std::string_view key, int& field, int fallback) const;
    bool operator()(std::string_view key, float& field, float fallback) const;
    bool operator()(std::string_view key, std::string& field) const;
    /// Reads `key` followed by X, Y and Z, when all three are there.
    bool operator()(const std::string& key, Vec3& field) const;

    /// The objects of a list; an entry that is not an object is null.
    std::vector<const QZMap*> objects(std::string_view key) const;

    /// Appends one record for each entry of a list, or of its first `most` entries.
    template <class Record>
    void operator()(std::string_view key, std::vector<Record>& records, std::size_t most = SIZE_MAX) const {
        const std::vector<const QZMap*> entries = objects(key);
        for (const QZMap* object : std::span(entries).first(std::min(most, entries.size())))
            records.emplace_back(object);
    }

    /// Appends `member` of each object of a list that has it.
    template <class T, class... Fallback>
    void collect(std::string_view key, std::string_view member, std::vector<T>& values, Fallback... fallback) const {
        for (const QZMap* object : objects(key)) {
            if (T value{}; object && RecordReader(*object)(member, value, fallback...)) values.push_back(value);
        }
    }

private:
    const QZMap& map_;
};

} // namespace redoubt
