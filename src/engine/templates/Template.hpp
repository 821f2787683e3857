#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/ContentError.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Attributes.hpp"

// Everything that a component made for templates needs: its children, its settings, its name, and more templates.
namespace velorun {

/// The untyped side of `Child`, which the template loader binds.
class ChildLink {
public:
    ChildLink(const ChildLink&) = delete;
    ChildLink& operator=(const ChildLink&) = delete;

protected:
    ChildLink(Component& owner, std::string_view id, std::string_view type, bool required);
    virtual ~ChildLink() = default;

private:
    friend class TemplateBuilder;

    /// False when the node is not of the wanted kind.
    virtual bool Bind(Node& node) = 0;

    std::string_view _id;
    std::string_view _type;
    bool _required;
};

/// A member that names a node below its component's own: `Child<Label> _title{*this, "title"};`. `T` is `Node` or a
/// component on that node; the id "." is the component's own node. A missing child fails at load.
template <class T, bool Required = true>
class Child final : private ChildLink {
public:
    Child(Component& owner, std::string_view id) : ChildLink(owner, id, TypeName<T>(), Required) {}

    T* Get() const { return _target; }
    explicit operator bool() const { return _target != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_target) throw std::logic_error("an unbound child was used");
        return *_target;
    }

private:
    bool Bind(Node& node) override {
        if constexpr (std::is_same_v<T, Node>) {
            _target = &node;
        } else {
            _target = node.Get<T>();
        }
        return _target != nullptr;
    }

    T* _target = nullptr;
};

/// A child that a template may leave out.
template <class T>
using OptionalChild = Child<T, false>;

/// Builds a template as the last child of `parent`, injected through `services` or else as `parent` is.
Node& Instantiate(std::string_view key, Node& parent, std::shared_ptr<Container::Link> services = nullptr);

/// The same, giving the component on the template's root.
template <class T>
T& Instantiate(std::string_view key, Node& parent, std::shared_ptr<Container::Link> services = nullptr) {
    Node& node = Instantiate(key, parent, std::move(services));
    if (T* component = node.Get<T>()) return *component;
    node.Destroy();
    throw ContentError(std::string(key), "its root has no " + std::string(TypeName<T>()));
}

/// The same for the template that is named after the component.
template <class T>
T& Instantiate(Node& parent) {
    return Instantiate<T>(TypeName<T>(), parent);
}

using ComponentFactory = std::unique_ptr<Component> (*)();

void RegisterComponent(std::string_view name, ComponentFactory create, std::string_view impliedBy);

/// Makes a component known to templates, as an element or in `component="..."`. One line in its source file:
///
///     const ComponentType<Card> CardType;
///
/// Any element that has the attribute `impliedBy` gets the component unasked.
template <class T>
struct ComponentType {
    explicit ComponentType(std::string_view impliedBy = {}) {
        RegisterComponent(
            TypeName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, impliedBy);
    }
};

}  // namespace velorun
