/*
 * Keeps a tree in which parents own their children, and passes activity and destruction down it.
 * The effective activity is cached in `_activeInTree`, so a change of flag, parent or destroyed
 * state must be followed by `RefreshActive`. Destruction disables the subtree, retires it,
 * detaches it and hands it to the loop, which later notifies and frees it.
 */
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/scene/ComponentLoop.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

namespace {

// Set by `Attach` while it constructs a component, because the constructor of `Component` takes no
// node.
thread_local Node* receiving = nullptr;

}  // namespace

Node::Node(std::shared_ptr<Container::Link> services) : _services(std::move(services)) {}

Node::~Node() {
    // Children go before this node's components, and components go last to first, so a later one
    // may still use an earlier one as it ends.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

Transform Node::LocalTransform() const {
    return Transform::From(_ui ? _ui->Origin() + Position : Position, Rotation, Scale);
}

Transform Node::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

// The inverse of `WorldTransform`. With an unrotated, unscaled parent at x = 10 and a layout
// origin of 3, a world x of 15 becomes 5 in the parent and a `Position` of 2.
void Node::SetWorldPosition(Vec2 position) {
    Position = _parent ? _parent->WorldTransform().Inverse().Point(position) : position;
    if (_ui) Position -= _ui->Origin();
}

RectTransform& Node::Ui() {
    if (!_ui) {
        _ui = std::make_unique<RectTransform>(*this);
        _ui->Invalidate();
    }
    return *_ui;
}

void Node::InvalidateLayout() const {
    if (_ui) _ui->Invalidate();
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    InvalidateLayout();
    RefreshActive();
}

void Node::RefreshActive() {
    const bool active = _active && !_underConstruction && !_destroyed && (!_parent || _parent->_activeInTree);
    // Descendants depend on this node's state alone, so an unchanged result ends the descent.
    if (std::exchange(_activeInTree, active) == active) return;
    // By index, because a hook may add components and make the vector reallocate.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
    for (Node* child : Children()) child->RefreshActive();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

Node& Node::AddChild(std::string id) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(_services));
    child.Id = std::move(id);
    child.Layer = Layer;
    child._parent = this;
    child._activeInTree = _activeInTree;
    // A child added to a destroyed node is retired at once, like its parent.
    if (!IsAlive()) child.Retire();
    if (_ui) child.Ui();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    if (!_parent) throw std::logic_error("the node \"" + Id + "\" has no parent to leave");
    _parent->InvalidateLayout();
    const auto slot = _parent->_children.begin() + std::ptrdiff_t(SiblingIndex());
    // The pointer is moved out before the slot is erased; otherwise the erasure would delete this
    // node.
    std::unique_ptr<Node> self = std::move(*slot);
    std::exchange(_parent, nullptr)->_children.erase(slot);
    return self;
}

void Node::SetParent(Node& parent) {
    if (!IsAlive()) return;
    // A node moved under a destroyed parent shares its fate.
    if (!parent.IsAlive()) return Destroy();
    parent._children.push_back(Detach());
    _parent = &parent;
    if (parent._ui) Ui();
    InvalidateLayout();
    RefreshActive();
}

size_t Node::SiblingIndex() const {
    if (!_parent) return 0;
    return size_t(std::ranges::find(_parent->_children, this, &std::unique_ptr<Node>::get) -
                  _parent->_children.begin());
}

// The index counts the siblings without this node, which makes it the final position: in A, B, C,
// moving A to 1 leaves B, C and gives B, A, C.
void Node::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    _parent = &parent;
    parent._children.insert(parent._children.begin() + std::ptrdiff_t(std::min(index, parent.ChildCount())),
                            std::move(self));
}

// Searches breadth first. A path commits to the nearest match of its first part: if that "card"
// has no "name", the result is null even when another "card" has one.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<Node*> queue = Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->Id == path.substr(0, slash)) return slash == path.npos ? node : node->Find(path.substr(slash + 1));
        for (const auto& child : node->_children) queue.push_back(child.get());
    }
    return nullptr;
}

void Node::Walk(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (Node* child : Children()) child->Walk(visit);
}

void Node::Destroy() {
    // `_destroyed` stops a second call from an `OnDisable` hook, which runs before the node is
    // retired.
    if (!IsAlive() || std::exchange(_destroyed, true)) return;
    RefreshActive();
    RetireTree();
    Engine::Current().GetLoop().Bury(Detach());
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::RetireTree() {
    Walk([](Node& node) {
        node.Retire();
        for (const auto& component : node._components) component->Retire();
    });
}

void Node::NotifyDestroyed() {
    Walk([](Node& node) {
        for (const auto& component : node._components) {
            // A component destroyed before its `Setup` has returned gets no `OnDestroy`.
            if (component->_created) component->OnDestroy();
        }
    });
}

Node& Node::Receiving() {
    if (!receiving) throw std::logic_error("a component must be made by Node::Add");
    return *receiving;
}

Component& Node::Attach(const std::function<std::unique_ptr<Component>()>& create) {
    const Container::Scope scope(_services);
    // The outer node is put back afterwards, since a component's constructor may add components to
    // other nodes.
    Node* outer = std::exchange(receiving, this);
    std::unique_ptr<Component> component = create();
    receiving = outer;
    if (!IsAlive()) component->Retire();
    return *_components.emplace_back(std::move(component));
}

}  // namespace velorun
