#pragma once

#include <string_view>
#include <vector>

#include "engine/inject/Inject.hpp"
#include "engine/reactive/Handle.hpp"
#include "engine/reactive/Owner.hpp"

namespace velorun {

class Attributes;
class ChildLink;
class Node;
class RectTransform;

/// A piece of behaviour on a node. Its subscriptions, timers and routines end when the node is destroyed; they keep
/// running while the node is merely inactive, whereas the frame hooks do not.
class Component : public Owner {
public:
    /// Components are made by `Node::Add` or by a template, and know their node from the start.
    Component();

    Node& GetNode() const { return _node; }
    /// The node's place on its canvas.
    RectTransform& Ui() const;
    /// Shows or hides the whole node.
    void SetActive(bool active) const;

    /// A disabled component gets no hooks and draws nothing; the rest of its node is not affected.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Enabled, on a node that is active in the tree.
    bool IsRunning() const { return _running; }

protected:
    /// Takes this component's settings from its template element. Its children do not exist yet.
    virtual void Read(const Attributes& /*attributes*/) {}
    /// Creation: the template is built and `Child` members are bound. Children come first. Runs even when inactive.
    virtual void Setup() {}
    /// First activation: after whatever created the node has had its turn, before the first frame hook and drawing.
    virtual void Prepare() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which the node was destroyed.
    virtual void OnDestroy() {}

private:
    friend class ChildLink;
    friend class ComponentLoop;
    friend class Node;
    friend class TemplateBuilder;

    // The frame hooks. A hook that is not overridden takes itself off the loop at its first call.
    virtual void Update() { _hookIsIdle = true; }
    virtual void LateUpdate() { _hookIsIdle = true; }
    /// Before each physics step of `Clock::StepSeconds`.
    virtual void PhysicsStep() { _hookIsIdle = true; }
    /// Whether the frame hooks must run again soon, to move something on. Hooks that only answer what input, answers
    /// and timers change need not ask: the frames that those bring call them too.
    virtual bool NeedsFrames() const { return true; }

    void FinishCreation();
    void RefreshRunning();

    Node& _node;
    std::vector<ChildLink*> _childLinks;
    bool _created = false;
    bool _enabled = true;
    bool _running = false;
    bool _prepared = false;
    bool _hookIsIdle = false;
};

}  // namespace velorun
