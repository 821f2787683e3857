#pragma once

#include "engine/templates/Template.hpp"
#include "engine/ui/Pointer.hpp"

namespace velorun {

/// Lets the player move its node with a finger, which keeps its grip on the point that it touched.
class DragBehaviour : public Component, public DragHandler {
public:
    /// While true, drags are ignored.
    virtual bool LockDrag() const { return false; }

    bool WantsDrag(Vec2 /*direction*/) const override { return !LockDrag(); }
    void BeginDrag(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;

private:
    Vec2 _inputOffset;
};

}  // namespace velorun
