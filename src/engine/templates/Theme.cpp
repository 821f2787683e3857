/*
 * Gathers the named colours and styles of the style files and resolves them for elements and
 * settings. `Add` fills the two maps, which `FindColor` and `Apply` read.
 */
#include "engine/templates/Theme.hpp"

#include <charconv>

#include "engine/base/ContentError.hpp"
#include "engine/templates/Attributes.hpp"

namespace velorun {

void Theme::Add(const Element& file) {
    for (Element entry : file.Children) {
        const std::string name = entry.Take("name");
        bool isNew = false;
        if (entry.Name == "Style") {
            isNew = _styles.emplace(name, entry).second;
        } else if (const auto color = FindColor(entry.Take("value")); color && entry.Name == "Color") {
            // The value went through `FindColor`, so a colour may build on one that was added
            // before it.
            isNew = _colors.emplace(name, *color).second;
        } else {
            throw ContentError(entry.Where, "expected a Style, or a Color with a value");
        }
        if (!isNew) throw ContentError(entry.Where, "\"" + name + "\" is defined twice");
    }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    float opacity = 1;
    if (const size_t slash = text.find('/'); slash != text.npos) {
        if (std::from_chars(text.data() + slash + 1, text.data() + text.size(), opacity).ec != std::errc())
            return std::nullopt;
        text = text.substr(0, slash);
    }
    const auto named = _colors.find(text);
    const auto color = named != _colors.end() ? named->second : Color::Parse(text);
    // The opacity multiplies the colour's own: "brand/0.5" with an alpha of 0.8 in `brand` gives
    // 0.4.
    return color ? std::optional(color->WithAlpha(color->a * opacity)) : std::nullopt;
}

void Theme::Apply(Element& element) const {
    const std::vector<std::string> names = SplitWords(element.Take("style"));
    // Goes from the last name to the first and sets only what is still missing. In "a b", `b`
    // comes first and `a` fills the gaps.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto found = _styles.find(*name);
        if (found == _styles.end()) throw ContentError(element.Where, "there is no style \"" + *name + "\"");
        Element style = found->second;
        // A style may list styles of its own; they are written out on the copy, where its own
        // attributes win.
        Apply(style);
        for (Element::Attribute& attribute : style.Attributes) {
            attribute.Used = true;  // One style may serve several kinds of element.
            if (!element.Find(attribute.Name)) element.Set(attribute);
        }
    }
}

}  // namespace velorun
