#pragma once

#include <unordered_map>

#include "engine/templates/Template.hpp"

namespace velorun {

struct Element;

/// Turns a template into nodes, in two steps so that a scene can fill its container in between.
class TemplateBuilder {
public:
    /// Makes the nodes and components, reads their settings and binds their children. Nothing runs yet.
    TemplateBuilder(std::string_view key, Node& parent, std::shared_ptr<Container::Link> services);
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    Node& Root() const { return _root; }

    /// Sets the components up and lets them run.
    void Finish();

private:
    void Build(const Element& element, Node& node);
    void AddComponents(const Element& element, const Attributes& attributes, Node& node);
    void BindChildren(Component& component, std::string_view file) const;
    Node* FindChild(Node& root, std::string_view path, std::string_view file) const;

    const Theme& _theme;
    /// Held while the nodes are made, as `_elements` points into it.
    std::shared_ptr<const Element> _template;
    Node& _root;
    std::unordered_map<const Node*, const Element*> _elements;
    std::vector<Component*> _components;  // Children before their parents.
};

}  // namespace velorun
