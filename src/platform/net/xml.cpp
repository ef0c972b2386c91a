#include "platform/net/xml.h"

#include <pugixml.hpp>

namespace redoubt {

namespace {

/// Documents come from the network, and must not be able to overflow the stack.
constexpr int deepestNesting = 32;

std::optional<XmlNode> convert(pugi::xml_node source, int depth) {
    if (depth > deepestNesting) return {};
    XmlNode node{.name = source.name(), .text = source.value()};
    for (const pugi::xml_node child : source.children()) {
        auto converted = convert(child, depth + 1);
        if (!converted) return {};
        node.text += converted->text;
        node.children.push_back(std::move(*converted));
    }
    return node;
}

} // namespace

std::optional<XmlNode> parseXml(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return {};
    return convert(document.last_child(), 0);
}

} // namespace redoubt
