/*
 * Loads template files on demand and writes out their parameters, slots, styles and includes.
 * `Expanded` starts an `Include` of the key; that copies the parsed source, fills it from the
 * element that uses it and calls `Expand`, which calls `Include` again for each element named
 * after a template. The list of enclosing names grows by one at each level and so ends a loop.
 * Parsed sources, the theme and recent expansions are kept between calls.
 */
#include "engine/templates/Templates.hpp"

#include <algorithm>

#include "engine/assets/Assets.hpp"

namespace velorun {

namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

// The outermost template comes with an empty list, so 32 includes inside one another pass and the
// next one throws.
constexpr size_t DeepestInclude = 32;

/// Moves the values that `use` gives to the template's `Param`s out of it, and the `Param`s out of `root`.
Parameters TakeParameters(Element& root, Element& use) {
    Parameters parameters;
    std::erase_if(root.Children, [&](Element& child) {
        if (child.Name != "Param") return false;
        const std::string name = child.Take("name");
        // A value that is given counts even when it is empty; the default serves only a missing
        // one. Taking it out of `use` keeps it from being set on the root as an ordinary attribute
        // later.
        parameters[name] = use.Find(name) ? use.Take(name) : child.Take("default");
        return true;
    });
    return parameters;
}

/// Fills in each "$name". An attribute that this leaves empty is dropped, and so is an element whose `if` is empty
/// or "false", or whose `unless` is not.
void Substitute(Element& element, const Parameters& parameters) {
    std::erase_if(element.Attributes, [&](Element::Attribute& attribute) {
        // All that follows the first "$" is the name. With `name` as "sword", "icons/$name"
        // becomes "icons/sword"; with an empty `name` the prefix goes too and the attribute is
        // dropped.
        const size_t dollar = attribute.Value.find('$');
        if (dollar == std::string::npos) return false;
        const auto parameter = parameters.find(attribute.Value.substr(dollar + 1));
        if (parameter == parameters.end()) throw ContentError(attribute.Where, "no Param for " + attribute.Value);
        attribute.Value = parameter->second.empty() ? "" : attribute.Value.substr(0, dollar) + parameter->second;
        return attribute.Value.empty();
    });
    std::erase_if(element.Children, [&](Element& child) {
        // Has to be noted before `Substitute`, which drops an `if` that comes out empty. Without
        // it, `if="$icon"` with no icon would look like an element without a condition, and the
        // element would stay.
        const bool isConditional = child.Find("if") != nullptr;
        Substitute(child, parameters);
        const auto holds = [&](std::string_view name) {
            const std::string value = child.Take(name);
            return !value.empty() && value != "false";
        };
        return (isConditional && !holds("if")) || holds("unless");
    });
}

/// Puts `children` in the place of the first `Slot` within `element`.
bool FillSlot(Element& element, const std::vector<Element>& children) {
    auto& siblings = element.Children;
    // A slot among the direct children is taken before a deeper one. Otherwise the children are
    // searched in order until one has been filled.
    if (const auto slot = std::ranges::find(siblings, "Slot", &Element::Name); slot != siblings.end()) {
        siblings.insert(siblings.erase(slot), children.begin(), children.end());
        return true;
    }
    return std::ranges::any_of(siblings, [&](Element& child) { return FillSlot(child, children); });
}

}  // namespace

const Theme& Templates::GetTheme() {
    if (!_theme) {
        Theme theme;
        for (const std::string& key : _assets.KeysOf("styles")) theme.Add(Source(key));
        // Stored when all the files have been read, so an error in one leaves no half-filled theme
        // and the next call starts again.
        _theme = std::move(theme);
    }
    return *_theme;
}

const Element& Templates::Source(std::string_view key) {
    auto source = _sources.find(key);
    if (source == _sources.end()) {
        const auto path = _assets.PathOf(key, ".xml");
        Element root = Element::Parse(ReadFile(path), path.lexically_relative(_assets.Root()).string());
        root.TemplateName = path.stem().string();
        // Entries of a map stay where they are, so references given out earlier hold while more
        // files are loaded.
        source = _sources.emplace(key, std::move(root)).first;
    }
    return source->second;
}

std::shared_ptr<const Element> Templates::Expanded(std::string_view key) {
    const auto found = std::ranges::find(_expanded, key, &decltype(_expanded)::value_type::first);
    if (found != _expanded.end()) {
        // A hit moves to the front without a copy, which leaves the longest unused entry at the
        // back to be dropped. A builder that still holds a dropped template keeps it alive through
        // its pointer.
        _expanded.splice(_expanded.begin(), _expanded, found);
    } else {
        _expanded.emplace_front(key, std::make_shared<const Element>(Include({std::string(key)}, {})));
        if (_expanded.size() > KeptExpansions) _expanded.pop_back();
    }
    return _expanded.front().second;
}

void Templates::Expand(Element& element, const std::vector<std::string>& enclosing) {
    GetTheme().Apply(element);
    // In its own file a template's name means the component of that name.
    const bool isOwnRoot = element.File().ends_with("/" + element.Name + ".xml");
    if (!isOwnRoot && !element.IsData() && _assets.Has(element.Name, ".xml")) {
        element = Include(std::move(element), enclosing);
    } else {
        for (Element& child : element.Children) Expand(child, enclosing);
    }
}

Element Templates::Include(Element use, const std::vector<std::string>& enclosing) {
    if (enclosing.size() > DeepestInclude) throw ContentError(use.Where, enclosing.back() + " includes itself");
    Element root = Source(use.Name);
    // Comes before the children of `use` are put in: their "$" names belong to the file that wrote
    // them and have been filled in there.
    Substitute(root, TakeParameters(root, use));
    // When a template's root is itself an include, the outer template's name stays.
    if (!use.TemplateName.empty()) root.TemplateName = use.TemplateName;

    // Components add up instead of replacing each other: "A" on the root and "B" on the use give
    // "A B". Taking it from `use` keeps the loop below from overwriting the sum.
    if (const std::string added = use.Take("component"); !added.empty()) {
        root.Set({"component", root.Take("component") + " " + added, use.Where});
    }
    for (const auto& attribute : use.Attributes) root.Set(attribute);

    std::vector<Element> nodes;
    for (Element& child : use.Children) (child.IsData() ? root.Children : nodes).push_back(std::move(child));
    if (!FillSlot(root, nodes)) root.Children.insert(root.Children.end(), nodes.begin(), nodes.end());

    std::vector<std::string> inner = enclosing;
    inner.push_back(use.Name);
    Expand(root, inner);
    // Waits until after `Expand`, which tells a template's own root by the file in its `Where`.
    if (!use.Where.empty()) root.Where = use.Where;
    return root;
}

}  // namespace velorun
