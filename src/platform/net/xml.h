#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// An element of an XML document, or a run of text inside one.
struct XmlNode {
    std::string name; ///< Empty for a run of text.
    std::string text; ///< All the text in and below the node.
    std::vector<XmlNode> children;
};

/// The root element, or nothing when the text is not well-formed XML. Entities are never fetched.
std::optional<XmlNode> parseXml(std::string_view text);

} // namespace redoubt
