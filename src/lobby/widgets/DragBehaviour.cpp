/*
 * Moves a node by pointer: BeginDrag stores the gap between node and press point, and Drag adds it
 * to each new position.
 */
#include "lobby/widgets/DragBehaviour.hpp"

namespace velorun {

const ComponentType<DragBehaviour> DragBehaviourType;

void DragBehaviour::BeginDrag(const PointerEvent& event) {
    _inputOffset = GetNode().WorldPosition() - event.PressPosition;
}

void DragBehaviour::Drag(const PointerEvent& event) {
    if (!LockDrag()) GetNode().SetWorldPosition(event.Position + _inputOffset);
}

}  // namespace velorun
