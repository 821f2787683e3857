#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Transform.hpp"
#include "engine/scene/Component.hpp"

namespace velorun {

/// One thing in a scene: a transform, an active flag, components and children. A parent owns its children; keep a
/// `Handle` to a node that may go away.
class Node final : public Owner {
public:
    /// Makes the root of a tree. Every other node comes from `AddChild` or `Instantiate`.
    explicit Node(std::shared_ptr<Container::Link> services);
    ~Node() override;

    std::string Id;
    /// The template that this node is the root of, if any.
    std::string TemplateName;
    std::string Tag;
    /// Which cameras see the node and what it collides with. A new child takes its parent's.
    std::string Layer;
    /// Multiplies the opacity of everything drawn at and below this node.
    float Alpha = 1;

    // The transform within the parent. On a canvas, `Position` is an offset from where the layout puts the node.
    Vec2 Position;
    float Rotation = 0;  ///< Degrees, counter-clockwise.
    Vec2 Scale{1, 1};

    Transform LocalTransform() const;
    /// To world metres or, on a canvas, to canvas units from the bottom-left corner of the window.
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const { return Rotation + (_parent ? _parent->WorldRotation() : 0); }
    float WorldAlpha() const { return Alpha * (_parent ? _parent->WorldAlpha() : 1); }

    /// The node's place on a canvas, made on first use.
    RectTransform& Ui();
    RectTransform* TryUi() const { return _ui.get(); }

    void SetActive(bool active);
    bool IsActive() const { return _active; }
    /// Active, and so is every ancestor.
    bool IsActiveInTree() const { return _activeInTree; }

    Node* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    Node& ChildAt(size_t index) const { return *_children.at(index); }
    /// A copy of the list, so the children may be moved or destroyed while it is walked.
    std::vector<Node*> Children() const;
    Node& AddChild(std::string id = {});
    /// Makes this the last child of `parent`, keeping its local transform.
    void SetParent(Node& parent);
    size_t SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index past the end means last.
    void SetSiblingIndex(size_t index);
    bool IsWithin(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsWithin(ancestor)); }

    /// The nearest descendant with this id, or null. "card/name" looks for "name" within "card".
    Node* Find(std::string_view path) const;
    /// Visits this node and its descendants, parents first, inactive ones too.
    void Walk(const std::function<void(Node&)>& visit);

    /// Takes the node out of the tree now: it and its descendants are disabled, their jobs end and handles to them
    /// turn empty. Their memory lasts to the end of the frame, so a callback may destroy its own node and go on.
    void Destroy();
    void DestroyChildren();

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        Component& component = Attach([&] { return std::make_unique<T>(std::forward<Args>(arguments)...); });
        component.FinishCreation();
        return static_cast<T&>(component);
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Looks on this node, then on each ancestor.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// Looks on this node, then through its descendants, inactive ones too.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> matches;
        Walk([&](Node& node) {
            for (const auto& component : node._components) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        });
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The container through which this node's components, and those of new children, are injected.
    const std::shared_ptr<Container::Link>& Services() const { return _services; }
    void SetServices(const Container& container) { _services = container.GetLink(); }

private:
    friend class Component;
    friend class ComponentLoop;
    friend class TemplateBuilder;

    /// The node whose component is being constructed.
    static Node& Receiving();

    Component& Attach(const std::function<std::unique_ptr<Component>()>& create);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void RetireTree();
    void NotifyDestroyed();
    void InvalidateLayout() const;

    std::shared_ptr<Container::Link> _services;
    Node* _parent = nullptr;
    std::unique_ptr<RectTransform> _ui;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    bool _active = true;
    bool _activeInTree = true;
    bool _underConstruction = false;
    bool _destroyed = false;
};

}  // namespace velorun
