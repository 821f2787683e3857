/*
 * Turns an expanded template into nodes and components. The constructor hangs a root below the
 * parent and marks it as under construction; `Build` then goes down the elements, making each
 * node, its components and its children before it binds the links. `Finish` completes the
 * collected components and lifts the mark. Component types come from one registry that
 * `RegisterComponent` fills, and each `ChildLink` has listed itself with its owner by the time
 * `BindChildren` resolves it.
 */
#include "engine/templates/TemplateBuilder.hpp"

#include <map>

#include <fmt/format.h>

#include "engine/templates/Templates.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

namespace {

// The maps hold views, not copies, so the names given at registration must live as long as the
// registry.
struct Registry {
    std::map<std::string_view, ComponentFactory> byName;
    std::map<std::string_view, std::string_view> byAttribute;
};

// The registry is made at the first call, so a component can register from a static object in
// another source file, whatever the order in which those are set up.
Registry& Types() {
    static Registry registry;
    return registry;
}

// The element's own name goes first, then the names in `component`, then those implied by an
// attribute. `Node` is the plain element and adds none.
std::vector<std::string> ComponentNames(const Element& element, const Attributes& attributes) {
    std::vector<std::string> names;
    attributes("component", names);
    if (element.Name != "Node") names.insert(names.begin(), element.Name);
    for (const auto& [attribute, name] : Types().byAttribute) {
        if (attributes.Has(attribute)) names.emplace_back(name);
    }
    return names;
}

void ReadNode(const Attributes& attributes, Node& node) {
    attributes("id", node.Id);
    attributes("tag", node.Tag);
    attributes("layer", node.Layer);
    attributes("x", node.Position.x);
    attributes("y", node.Position.y);
    attributes("rotation", node.Rotation);
    attributes("scale", node.Scale);
    attributes("alpha", node.Alpha);
}

// Goes down into data children only, since `Build` makes the same check for each other child.
void RejectUnused(const Element& element) {
    for (const auto& attribute : element.Attributes) {
        if (!attribute.Used)
            throw ContentError(attribute.Where, fmt::format("{} has no setting \"{}\"", element.Name, attribute.Name));
    }
    for (const Element& child : element.Children) {
        if (child.IsData()) RejectUnused(child);
    }
}

}  // namespace

void RegisterComponent(std::string_view name, ComponentFactory create, std::string_view impliedBy) {
    Types().byName[name] = create;
    if (!impliedBy.empty()) Types().byAttribute[impliedBy] = name;
}

ChildLink::ChildLink(Component& owner, std::string_view id, std::string_view type, bool required)
    : _id(id), _type(type), _required(required) {
    owner._childLinks.push_back(this);
}

Node& Instantiate(std::string_view key, Node& parent, std::shared_ptr<Container::Link> services) {
    TemplateBuilder builder(key, parent, std::move(services));
    builder.Finish();
    return builder.Root();
}

// The template is expanded before the root is added, so one that fails to load leaves nothing
// below the parent. The services must be in place before `Build`, which opens a scope on them for
// each component.
TemplateBuilder::TemplateBuilder(std::string_view key, Node& parent, std::shared_ptr<Container::Link> services)
    : _theme(Inject<Templates>()->GetTheme()), _template(Inject<Templates>()->Expanded(key)), _root(parent.AddChild()) {
    if (services) _root._services = std::move(services);
    _root._underConstruction = true;
    _root.RefreshActive();
    try {
        Build(*_template, _root);
    } catch (const ContentError&) {
        _root.Destroy();
        throw;
    }
}

void TemplateBuilder::Finish() {
    // In this order a component finishes after those below it, while the root still counts as
    // under construction.
    for (Component* component : _components) component->FinishCreation();
    _root._underConstruction = false;
    _root.RefreshActive();
}

void TemplateBuilder::Build(const Element& element, Node& node) {
    const Attributes attributes(element, _theme);
    _elements[&node] = &element;
    node.TemplateName = element.TemplateName;
    ReadNode(attributes, node);
    attributes("active", node._active);

    AddComponents(element, attributes, node);
    // Follows `AddComponents`, so that the test sees a Ui part that a component brought.
    // `RejectUnused` has to wait until all of these have read their settings.
    if (node.TryUi() || (element.Name == "Node" && attributes.Has("size"))) node.Ui().Read(attributes);
    RejectUnused(element);

    // The children must exist before the links are bound, as `FindChild` searches the finished
    // nodes below.
    for (const Element& child : element.Children) {
        if (!child.IsData()) Build(child, node.AddChild());
    }
    // The root of an included template carries the `Where` of the place that uses it, but its
    // `component` attribute keeps the file that wrote it. Ids are looked up from that file first:
    // "ui/Card.xml:12" gives "ui/Card.xml".
    const auto* named = element.Find("component");
    for (const auto& component : node._components) {
        const std::string_view where = named ? named->Where : element.Where;
        BindChildren(*component, where.substr(0, where.rfind(':')));
        _components.push_back(component.get());
    }
}

void TemplateBuilder::AddComponents(const Element& element, const Attributes& attributes, Node& node) {
    for (const std::string& name : ComponentNames(element, attributes)) {
        const auto type = Types().byName.find(name);
        if (type == Types().byName.end())
            throw ContentError(element.Where, "there is no component or template " + name);
        Component& component = node.Attach(type->second);
        const Container::Scope scope(node.Services());
        component.Read(attributes);
    }
}

void TemplateBuilder::BindChildren(Component& component, std::string_view file) const {
    Node& node = component.GetNode();
    for (ChildLink* link : component._childLinks) {
        Node* child = link->_id == "." ? &node : FindChild(node, link->_id, file);
        // A missing child passes if the link is optional. A child that is there but of the wrong
        // kind fails even then.
        if (child ? link->Bind(*child) : !link->_required) continue;
        throw ContentError(_elements.at(&node)->Where,
                           fmt::format("needs a {} with id \"{}\"", link->_type, link->_id));
    }
}

Node* TemplateBuilder::FindChild(Node& root, std::string_view path, std::string_view file) const {
    // An id from the component's own file comes before the same id inside something that the file includes.
    std::vector<Node*> queue = root.Children();
    // Searches level by level, so the match nearest to the root wins. The queue grows during the
    // loop, hence an index, which stays good when the vector moves its storage.
    for (size_t i = 0; i < queue.size(); ++i) {
        const auto element = _elements.find(queue[i]);
        if (queue[i]->Id == path && element != _elements.end() && element->second->File() == file) return queue[i];
        for (const auto& child : queue[i]->_children) queue.push_back(child.get());
    }
    return root.Find(path);
}

}  // namespace velorun
