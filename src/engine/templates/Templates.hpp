#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/Theme.hpp"

namespace velorun {

class Assets;

/// Reads templates, once each, and writes out their styles and includes. docs/engine.md describes the format.
class Templates {
public:
    explicit Templates(Assets& assets) : _assets(assets) {}

    /// The template with nothing left in it but plain nodes and components.
    const Element& Expanded(std::string_view key);
    const Theme& GetTheme();

private:
    const Element& Source(std::string_view key);
    void Expand(Element& element, const std::vector<std::string>& enclosing);
    Element Include(Element use, const std::vector<std::string>& enclosing);

    Assets& _assets;
    std::optional<Theme> _theme;
    std::map<std::string, Element, std::less<>> _sources;
    std::map<std::string, Element, std::less<>> _expanded;
};

}  // namespace velorun
