/*
 * Works out whether a component runs, and calls `OnEnable` or `OnDisable` when that answer
 * changes.
 */
#include "engine/scene/Component.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/ComponentLoop.hpp"
#include "engine/scene/Node.hpp"

namespace velorun {

Component::Component() : _node(Node::Receiving()) {}

RectTransform& Component::Ui() const {
    return _node.Ui();
}
void Component::SetActive(bool active) const {
    _node.SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::FinishCreation() {
    const Container::Scope scope(_node.Services());
    Setup();
    // Set after `Setup`, so a component that disables itself in there gets neither hook.
    _created = true;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = _created && _enabled && _node.IsActiveInTree();
    if (running == _running) return;
    _running = running;
    if (!running) return OnDisable();
    // Queued at each start until prepared; the loop skips the repeats.
    if (!_prepared) Engine::Current().GetLoop().QueuePrepare(*this);
    OnEnable();
}

}  // namespace velorun
