/*
 * Reads YAML text into a tree of nodes that stay constant once built, then hands out checked views
 * of it. parse runs the YAML library and convert copies its result into Content, with file name,
 * line and key beside the value, so that a later read can report where it stands. A DataNode is a
 * shared pointer to one Content. The typed readData functions sit on top and report bad input
 * through fail, which ends in failAt.
 */
#include "platform/storage/data_node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <future>

#include "platform/core/format.h"
#include "platform/core/resources.h"
#include "platform/storage/files.h"

namespace redoubt {

// One node of the tree. The nodes of a file share a single fileName string. text is filled for a
// single value only, and key for a member of a table only.
struct DataNode::Content {
    std::shared_ptr<const std::string> fileName;
    int line = 1;
    YAML::NodeType::value kind = YAML::NodeType::Null;
    std::string key, text;
    std::vector<std::shared_ptr<const Content>> children;
};

namespace {

using Content = DataNode::Content;

/// An alias may name its own ancestor, which would otherwise never end.
constexpr int deepestNesting = 32;

[[noreturn]] void failAt(const Content& place, std::string_view problem) {
    throw DataError(
        format("{}:{}: {}{}{}", *place.fileName, place.line, place.key, place.key.empty() ? "" : ": ", problem));
}

std::shared_ptr<const Content> convert(const YAML::Node& source, Content content, int depth) {
    // The root has depth 0, so depth 32 still passes and 33 fails.
    if (depth > deepestNesting) failAt(content, "nested too deeply");
    content.kind = source.Type();
    if (source.IsScalar()) content.text = source.Scalar();
    for (const auto& member : source) {
        // Walking a map yields pairs, walking a list yields nodes. For a pair the key is the
        // start, so a fault points at the key's line even when its value begins further down. The
        // library counts lines from 0, hence the added 1.
        const YAML::Node start = source.IsMap() ? member.first : YAML::Node(member);
        const Content child{
            .fileName = content.fileName, .line = start.Mark().line + 1, .key = source.IsMap() ? start.Scalar() : ""};
        const auto hasSameKey = [&](const auto& other) { return other->key == child.key; };
        // Checked before the child is added, so the second of two equal keys is the one reported.
        // find relies on keys being unique.
        if (source.IsMap() && std::ranges::any_of(content.children, hasSameKey)) failAt(child, "is given twice");
        content.children.push_back(convert(source.IsMap() ? member.second : start, child, depth + 1));
    }
    return std::make_shared<const Content>(std::move(content));
}

template <class Number, class... Base>
std::optional<Number> numberOf(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.begin(), end, number, base...);
    // from_chars stops at the first character it cannot use: "12px" ends early, and so does "1.5"
    // read as an int. Both give nothing, as do empty text and a number out of range. For floats it
    // also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return {};
    return number;
}

// Items are converted before they are counted, so a bad item fails on its own line with the float
// reader's message, while a wrong count is reported on the list with `problem`.
std::vector<float> numbersOf(const DataNode& node, std::size_t fewest, std::size_t most, std::string_view problem) {
    node.require(node.isList(), problem);
    const auto numbers = node.as<std::vector<float>>();
    node.require(numbers.size() >= fewest && numbers.size() <= most, problem);
    return numbers;
}

} // namespace

DataNode DataNode::load(std::string_view name) {
    const std::string fileName = format("data/{}.yaml", name);
    const auto text = readFile(resourceFolder() / fileName);
    if (!text) throw DataError(fileName + ": cannot be read");
    return parse(*text, fileName);
}

std::vector<DataNode> DataNode::loadFolder(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty walk and sets error, which is thrown below.
    // The walk has no fixed order, hence the sort.
    for (const auto& file : std::filesystem::directory_iterator(dataPath(folder), error)) {
        if (file.path().extension() == ".yaml") names.push_back(file.path().stem());
    }
    if (error) throw DataError(format("data/{}: {}", folder, error.message()));
    std::ranges::sort(names);

    // Each file on a thread of its own, since a start reads them all; the first fault in the files' order is told.
    std::vector<std::future<DataNode>> reading;
    for (const std::string& name : names)
        reading.push_back(
            std::async(std::launch::async, [path = format("{}/{}", folder, name)] { return load(path); }));
    std::vector<DataNode> roots;
    // get rethrows what load threw for that file. Leaving early still waits for the other threads,
    // because a future from std::async blocks in its destructor until its task ends.
    for (auto& file : reading) roots.push_back(file.get());
    return roots;
}

DataNode DataNode::parse(const std::string& text, std::string_view fileName) {
    Content root{.fileName = std::make_shared<const std::string>(fileName)};
    try {
        // convert takes its own copy of root, so root still holds the file name when the handler
        // needs it.
        return DataNode(convert(YAML::Load(text), root, 0));
    } catch (const YAML::Exception& error) {
        root.line = error.mark.line + 1;
        failAt(root, error.msg);
    }
}

// A key with nothing after it becomes a null node, for which isValue, isList and isTable are all
// false.
bool DataNode::isValue() const {
    return content_->kind == YAML::NodeType::Scalar;
}

bool DataNode::isList() const {
    return content_->kind == YAML::NodeType::Sequence;
}

bool DataNode::isTable() const {
    return content_->kind == YAML::NodeType::Map;
}

// The reference points into the shared Content and lasts as long as some node still holds that.
const std::string& DataNode::text() const {
    require(isValue(), "expected a single value");
    return content_->text;
}

const std::string& DataNode::key() const {
    return content_->key;
}

const std::string& DataNode::fileName() const {
    return *content_->fileName;
}

// Makes no check of the kind; items and entries do that first. The nodes share ownership of their
// Content, so they may outlive the parent.
std::vector<DataNode> DataNode::children() const {
    std::vector<DataNode> nodes;
    for (const auto& child : content_->children) nodes.push_back(DataNode(child));
    return nodes;
}

std::vector<DataNode> DataNode::items() const {
    require(isList(), "expected a list");
    return children();
}

std::vector<DataNode> DataNode::entries() const {
    require(isTable(), "expected keys with values");
    return children();
}

std::optional<DataNode> DataNode::find(std::string_view key) const {
    require(isTable(), "expected keys with values");
    for (const auto& child : content_->children) {
        if (child->key == key) return DataNode(child);
    }
    return {};
}

// With no entry to point at, the fault names the table's own line.
DataNode DataNode::operator[](std::string_view key) const {
    if (auto node = find(key)) return *node;
    fail(format("expected the key \"{}\"", key));
}

// Only absence gives an empty list: a key that is there but holds something else fails in items.
std::vector<DataNode> DataNode::list(std::string_view key) const {
    const auto node = find(key);
    return node ? node->items() : std::vector<DataNode>();
}

void DataNode::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const DataNode& entry : entries()) {
        if (std::ranges::find(keys, entry.key()) != keys.end()) continue;
        std::string names;
        for (const std::string_view name : keys) names.append(names.empty() ? "" : ", ").append(name);
        entry.fail("unknown key; expected one of " + names);
    }
}

void DataNode::fail(std::string_view problem) const {
    failAt(*content_, problem);
}

void DataNode::require(bool holds, std::string_view problem) const {
    if (!holds) fail(problem);
}

// Only the exact words count, so "True" or "yes" fails.
void readData(const DataNode& node, bool& value) {
    value = node.oneOf<bool>({{"true", true}, {"false", false}});
}

// The kind is tested first so that a list or table gets this reader's message, not the one from
// text. value is set after the check, so a fault leaves it as it was.
void readData(const DataNode& node, int& value) {
    const auto number = node.isValue() ? numberOf<int>(node.text()) : std::nullopt;
    node.require(number.has_value(), "expected a whole number");
    value = *number;
}

void readData(const DataNode& node, float& value) {
    const auto number = node.isValue() ? numberOf<float>(node.text()) : std::nullopt;
    node.require(number.has_value(), "expected a number");
    value = *number;
}

void readData(const DataNode& node, std::string& value) {
    value = node.text();
}

void readData(const DataNode& node, Vec2& value) {
    const auto numbers = numbersOf(node, 2, 2, "expected [x, y]");
    value = {numbers[0], numbers[1]};
}

void readData(const DataNode& node, Vec3& value) {
    const auto numbers = numbersOf(node, 3, 3, "expected [x, y, z]");
    value = {numbers[0], numbers[1], numbers[2]};
}

void readData(const DataNode& node, Color& value) {
    constexpr std::string_view problem = "expected a colour: \"#rrggbb\" in quotes, or [r, g, b]";
    std::vector<float> channels;
    if (node.isValue()) {
        const std::string_view text = node.text();
        node.require(text.starts_with('#') && (text.size() == 7 || text.size() == 9), problem);
        // Pairs start at 1, 3, 5 and, with opacity, 7. "#ff8000" gives 255, 128 and 0, stored as
        // 1, about 0.502 and 0.
        for (std::size_t at = 1; at < text.size(); at += 2) {
            const auto channel = numberOf<unsigned>(text.substr(at, 2), 16);
            node.require(channel.has_value(), problem);
            channels.push_back(static_cast<float>(*channel) / 255);
        }
    } else {
        // Numbers in a list are taken as they are, without the division by 255. A #rrggbb without
        // quotes is a YAML comment, so the node is null, lands here and fails with the same
        // message.
        channels = numbersOf(node, 3, 4, problem);
    }
    // A missing opacity becomes 1.
    channels.resize(4, 1);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace redoubt
