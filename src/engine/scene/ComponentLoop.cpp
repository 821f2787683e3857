/*
 * Moves components from a waiting list to three hook lists once they are prepared, and holds
 * destroyed nodes until they are notified and freed. The lists hold handles, so entries for
 * destroyed components turn empty and are dropped.
 */
#include "engine/scene/ComponentLoop.hpp"

#include <utility>

#include "engine/scene/Node.hpp"

namespace velorun {

void ComponentLoop::Bury(std::unique_ptr<Node> node) {
    _destroyed.push_back(std::move(node));
}

void ComponentLoop::Prepare() {
    // By index, because preparing one component may create others.
    for (size_t i = 0; i < _unprepared.size(); ++i) {
        Component* component = _unprepared[i].Get();
        // A component that stopped before its turn is dropped still unprepared, so its next start
        // queues it again.
        if (!component || !component->_running || std::exchange(component->_prepared, true)) continue;
        for (Components* list : {&_stepping, &_updating, &_late}) list->emplace_back(component);
        const Container::Scope scope(component->GetNode().Services());
        component->Prepare();
    }
    _unprepared.clear();
}

void ComponentLoop::Call(Components& components, void (Component::*hook)()) {
    std::erase_if(components, [hook](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component) return true;
        if (component->_running) (component->*hook)();
        // Clearing the flag lets the next list judge its own hook: a component that overrides just
        // `Update` leaves the other two lists.
        return std::exchange(component->_hookIsIdle, false);
    });
}

bool ComponentLoop::NeedsFrames() const {
    if (!_unprepared.empty() || !_destroyed.empty()) return true;
    // Physics steps come while bodies move, which asks for frames of itself.
    for (const Components* list : {&_updating, &_late}) {
        for (const Handle<Component>& handle : *list) {
            const Component* component = handle.Get();
            if (component && component->_running && component->NeedsFrames()) return true;
        }
    }
    return false;
}

void ComponentLoop::FinishDestruction() {
    while (!_destroyed.empty()) {
        // `OnDestroy` may bury more nodes; they land in the emptied list and get another round.
        const auto nodes = std::exchange(_destroyed, {});
        for (const auto& node : nodes) node->NotifyDestroyed();
    }
}

}  // namespace velorun
