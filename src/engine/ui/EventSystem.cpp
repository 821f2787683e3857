/*
 * Reads the touches and the mouse in the input phase and sends events to the handlers on the nodes
 * they hit. Each touch has a Press under its id from Begin to End, which remembers what was hit,
 * what was pressed and what is being dragged. Nodes are kept as handles between events, because a
 * handler may remove them. Hover and wheel follow the touches, so they see the interface as the
 * clicks left it.
 */
#include "engine/ui/EventSystem.hpp"

#include <utility>

#include "engine/time/Timers.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Control.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

const ComponentType<EventSystem> EventSystemType;

namespace {

/// The nearest node at or above `node` with a running `Handler` that `accepts`.
template <class Handler>
Node* Nearest(Node* node, const std::function<bool(const Handler&)>& accepts = {}) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* handler = dynamic_cast<const Handler*>(component.get());
            if (handler && component->IsRunning() && (!accepts || accepts(*handler))) return node;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(const Handle<Node>& node, void (Handler::*event)(Parameter), const Argument& argument) {
    // The handle and the component count are checked on each pass, since a handler may destroy the
    // node or change its components.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<Handler*>(node->Components()[i].get())) (handler->*event)(argument);
    }
}

/// Where a tap would reach the control, if anywhere.
std::optional<Vec2> TapPoint(Control& control) {
    Node& node = control.GetNode();
    if (!control.IsRunning() || !control.IsInteractable()) return std::nullopt;
    // The middle of the visible part is used, so a control partly scrolled out of a clip can still
    // be tapped.
    const Vec2 middle = VisibleRect(node).Center();
    // The hit may be a node inside the control, so the search climbs to the nearest handler. If
    // that is another node, something covers this point.
    if (Nearest<PointerHandler>(Inject<Canvases>()->HitTest(middle)) != &node) return std::nullopt;
    return middle;
}

void TapAt(Control& control, Vec2 point) {
    const Handle<Node> node(control.GetNode());
    const PointerEvent event{point, {}, point};
    Send(node, &PointerHandler::OnPointerDown, event);
    Send(node, &PointerHandler::OnPointerUp, event);
    Send(node, &PointerHandler::OnClick, event);
}

}  // namespace

bool TapForKey(Key key, Control& control) {
    const auto point = TapPoint(control);
    // The key is taken only once a point is found, so a control out of reach leaves the press to
    // others.
    if (!point || !Inject<Input>()->TakePress(key)) return false;
    TapAt(control, *point);
    return true;
}

bool AllowsInteraction(const Node& node) {
    // A node without an interface part does not forbid anything; the question passes on to its
    // parent.
    return (!node.TryUi() || node.TryUi()->Interactable) && (!node.Parent() || AllowsInteraction(*node.Parent()));
}

void EventSystem::Setup() {
    Poll(
        *this, [this] { Dispatch(); }, Phase::Input);
}

void EventSystem::Dispatch() {
    for (const Touch& touch : _input->Touches()) {
        // A new touch goes on through the steps below, so one that begins and ends within a frame
        // still gets its release and click.
        if (touch.Phase == TouchPhase::Began) Begin(touch);
        const auto press = _presses.find(touch.Id);
        // A touch that began before this system was listening has no press and is ignored.
        if (press == _presses.end()) continue;
        if (touch.Delta != Vec2{}) Move(touch, press->second);
        // The press leaves the map before End calls any handler.
        if (touch.IsOver()) End(touch, _presses.extract(press).mapped());
    }

    const auto mouse = _input->MousePosition();
    Node* underMouse = mouse ? _canvases->HitTest(*mouse) : nullptr;
    Hover(underMouse);
    if (_input->Wheel() != Vec2{}) Send(Nearest<WheelHandler>(underMouse), &WheelHandler::OnWheel, _input->Wheel());
}

void EventSystem::Begin(const Touch& touch) {
    Node* hit = _canvases->HitTest(touch.Position);
    // Over empty space both handles are null, and sending to them does nothing.
    const Press& press = _presses[touch.Id] = {touch.Position, hit, Nearest<PointerHandler>(hit), {}};
    Send(press.pressed, &PointerHandler::OnPointerDown, PointerEvent{touch.Position, {}, touch.Position});
}

void EventSystem::Move(const Touch& touch, Press& press) {
    PointerEvent event{touch.Position, touch.Delta, press.start};
    const Vec2 travel = touch.Position - press.start;
    // A set hit means that no drag has begun. It is cleared when one does; while no handler wants
    // the travel, each further move asks again.
    if (press.hit && travel.Length() >= DragThreshold) {
        const auto wantsIt = [travel](const DragHandler& handler) { return handler.WantsDrag(travel); };
        press.dragged = Nearest<DragHandler>(press.hit.Get(), wantsIt);
        if (press.dragged) {
            press.hit = {};
            // The first drag covers the whole way from the start: after moves of 6, 5 and 4 along
            // a line it carries 15, not 4, so the dragged thing does not lag behind the pointer.
            event.Delta = travel;
            // A drag that starts on a button inside a list is the list's, and the button lets go.
            if (press.dragged != press.pressed)
                Send(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, event);
            Send(press.dragged, &DragHandler::BeginDrag, event);
        }
    }
    Send(press.dragged, &DragHandler::Drag, event);
}

void EventSystem::End(const Touch& touch, Press press) {
    const PointerEvent event{touch.Position, {}, press.start};
    // Decided before the release is sent, as its handler may change what lies under the pointer. A
    // cancelled touch, a drag or a release over another handler gives no click.
    const bool clicks = touch.Phase == TouchPhase::Ended && !press.dragged &&
                        Nearest<PointerHandler>(_canvases->HitTest(touch.Position)) == press.pressed.Get();
    Send(press.pressed, &PointerHandler::OnPointerUp, event);
    if (clicks) Send(press.pressed, &PointerHandler::OnClick, event);
    Send(press.dragged, &DragHandler::EndDrag, event);
}

void EventSystem::Hover(Node* hit) {
    const Handle<Node> hovered = Nearest<PointerHandler>(hit);
    if (hovered == _hovered) return;
    // The field already holds the new node when the old one hears that it lost the pointer.
    Send(std::exchange(_hovered, hovered), &PointerHandler::OnHover, false);
    Send(_hovered, &PointerHandler::OnHover, true);
}

}  // namespace velorun
