/*
 * Reads XML through pugixml into a tree of plain elements and looks up, takes out and replaces
 * their attributes by name. `Parse` hands the text to a `Source`, whose `Convert` walks the nodes
 * depth first and stamps each with file and line. `Convert` refuses a repeated name and `Set`
 * replaces one, so a name found has a single entry.
 */
#include "engine/templates/Element.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/ContentError.hpp"

namespace velorun {

namespace {

struct Source {
    const std::string& text;
    const std::string& file;

    // An offset past the end is cut to the text's length. Two line breaks before the offset give
    // "file:3".
    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file,
                           1 + std::count(text.begin(), text.begin() + std::min(offset, std::ssize(text)), '\n'));
    }

    Element Convert(const pugi::xml_node& node) const {
        Element element{node.name(), Where(node.offset_debug())};
        for (const auto& attribute : node.attributes()) {
            if (element.Find(attribute.name()))
                throw ContentError(element.Where, fmt::format("{} is given twice", attribute.name()));
            element.Set({attribute.name(), attribute.value(), element.Where});
        }
        for (const auto& child : node.children()) {
            if (child.type() != pugi::node_element)
                throw ContentError(element.Where, "loose text belongs in an attribute");
            element.Children.push_back(Convert(child));
        }
        return element;
    }
};

}  // namespace

Element Element::Parse(const std::string& text, const std::string& file) {
    const Source source{text, file};
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) throw ContentError(source.Where(result.offset), result.description());
    return source.Convert(document.document_element());
}

const Element::Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : Attributes) {
        if (attribute.Name == name) return &attribute;
    }
    return nullptr;
}

std::string Element::Take(std::string_view name) {
    const Attribute* attribute = Find(name);
    if (!attribute) return {};
    std::string value = attribute->Value;
    // The distance from the vector's start is the index to erase. The value was copied first, as
    // erasing ends the entry.
    Attributes.erase(Attributes.begin() + (attribute - Attributes.data()));
    return value;
}

// A replaced attribute moves to the end, and the copy brings its `Used` mark along.
void Element::Set(const Attribute& attribute) {
    Take(attribute.Name);
    Attributes.push_back(attribute);
}

}  // namespace velorun
