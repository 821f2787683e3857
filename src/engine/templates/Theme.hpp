#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/templates/Element.hpp"

namespace velorun {

/// The named colours and styles that every template shares, from the files labelled "styles".
class Theme {
public:
    /// Takes the `Color` and `Style` children of a style file's root.
    void Add(const Element& file);

    /// "#ff4a2b", a colour's name, or either with an opacity: "brand/0.5".
    std::optional<Color> FindColor(std::string_view text) const;

    /// Replaces the element's `style` list by the attributes that it stands for. The element's own attributes win,
    /// and after them those of the later style.
    void Apply(Element& element) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Element, std::less<>> _styles;
};

}  // namespace velorun
