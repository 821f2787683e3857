#pragma once

#include "engine/math/Vec2.hpp"

// A component takes part in pointer input by also deriving from one of these. An event goes to the node that was hit
// or else to its nearest ancestor that handles events of the kind.
namespace velorun {

/// In canvas units from the bottom-left corner of the window.
struct PointerEvent {
    Vec2 Position;
    /// Since the last event of this drag.
    Vec2 Delta;
    Vec2 PressPosition;
};

/// Its node's rectangle stops the pointer, even where nothing is drawn.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
};

class PointerHandler : public virtual PointerTarget {
public:
    virtual void OnHover(bool /*hovered*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press: also one that was cancelled, moved away or taken over by a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the release, when it came over the node that was pressed and nothing was dragged.
    virtual void OnClick(const PointerEvent& /*event*/) {}
};

class DragHandler : public virtual PointerTarget {
public:
    /// False leaves a drag that starts in this direction to the handlers further up.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void BeginDrag(const PointerEvent& /*event*/) {}
    virtual void Drag(const PointerEvent& /*event*/) {}
    virtual void EndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler : public virtual PointerTarget {
public:
    /// Positive is up, or right.
    virtual void OnWheel(Vec2 notches) = 0;
};

}  // namespace velorun
