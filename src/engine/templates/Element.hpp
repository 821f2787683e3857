#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velorun {

/// One element of a template, as plain data.
struct Element {
    struct Attribute {
        std::string Name;
        std::string Value;
        /// File and line, for errors.
        std::string Where;
        /// Somebody has read it. One that nobody reads is a typing mistake.
        mutable bool Used = false;
    };

    std::string Name;
    std::string Where;
    /// The template that this element is the root of, if any.
    std::string TemplateName;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;

    /// Parses an XML file. `file` names it in errors.
    static Element Parse(const std::string& text, const std::string& file);

    /// Lower-case elements are settings of their parent's components, not nodes.
    bool IsData() const { return Name.front() >= 'a'; }
    std::string_view File() const { return std::string_view(Where).substr(0, Where.rfind(':')); }

    const Attribute* Find(std::string_view name) const;
    /// Removes an attribute and gives its value, or an empty text.
    std::string Take(std::string_view name);
    void Set(const Attribute& attribute);
};

}  // namespace velorun
