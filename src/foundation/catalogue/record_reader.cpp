/*
 * Fills record fields from a QZMap, where one ContainsProperty test decides whether a field is
 * touched at all. The Vec3 read is built from three float reads, and objects() supplies the
 * entries that the header's templates walk through.
 */
#include "foundation/catalogue/record_reader.h"

#include "platform/core/log.h"

namespace redoubt {

bool RecordReader::operator()(std::string_view key, int& field, int fallback) const {
    if (!map_.ContainsProperty(key)) return false;
    field = map_.GetIntValueForKey(key, fallback);
    return true;
}

bool RecordReader::operator()(std::string_view key, float& field, float fallback) const {
    if (!map_.ContainsProperty(key)) return false;
    // Read as a double, since GetFloatValueForKey demands a decimal point.
    field = static_cast<float>(map_.GetDoubleValueForKey(key, fallback));
    return true;
}

bool RecordReader::operator()(std::string_view key, std::string& field) const {
    if (!map_.ContainsProperty(key)) return false;
    // A null becomes an empty text here, so it clears the field.
    field = map_.GetProperty(key).ToString();
    return true;
}

bool RecordReader::operator()(const std::string& key, Vec3& field) const {
    // A local point keeps `field` whole: if Z is absent, the X and Y already read are dropped.
    Vec3 point;
    const auto& read = *this;
    if (!read(key + "X", point.x, 0) || !read(key + "Y", point.y, 0) || !read(key + "Z", point.z, 0)) return false;
    field = point;
    return true;
}

std::vector<const QZMap*> RecordReader::objects(std::string_view key) const {
    std::vector<const QZMap*> objects;
    if (const auto* trees = map_.GetList<QZTree>(key)) {
        // Null entries are kept, so positions match the list.
        for (const QZTree& tree : *trees) objects.push_back(tree.get());
    } else if (!map_.GetProperty(key).isNull()) {
        logWarning("\"{}\" is not a list of objects", key);
    }
    return objects;
}

} // namespace redoubt
