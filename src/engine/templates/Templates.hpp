#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/Theme.hpp"

namespace velorun {

class Assets;

/// Reads templates, once each, and writes out their styles and includes. docs/engine.md describes the format.
class Templates {
public:
    /// About as many as the largest screen and the popups over it use.
    static constexpr size_t KeptExpansions = 48;

    explicit Templates(Assets& assets) : _assets(assets) {}

    /// The template with nothing left in it but plain nodes and components. Only the most recently used are kept: a
    /// screen's templates are expanded once each while it is built, and let go of some screens later.
    std::shared_ptr<const Element> Expanded(std::string_view key);
    const Theme& GetTheme();

private:
    const Element& Source(std::string_view key);
    void Expand(Element& element, const std::vector<std::string>& enclosing);
    Element Include(Element use, const std::vector<std::string>& enclosing);

    Assets& _assets;
    std::optional<Theme> _theme;
    std::map<std::string, Element, std::less<>> _sources;
    /// The most recently used first.
    std::list<std::pair<std::string, std::shared_ptr<const Element>>> _expanded;
};

}  // namespace velorun
