#pragma once

#include <map>

#include "engine/input/Input.hpp"
#include "engine/templates/Template.hpp"
#include "engine/ui/Pointer.hpp"

namespace velorun {

class Canvases;

/// Turns touches and the mouse into presses, clicks, drags and hovering on the canvases, at the start of each frame.
/// The interface answers only while one of these exists.
class EventSystem final : public Component {
public:
    /// How far a pointer moves, in canvas units, before it drags.
    static constexpr float DragThreshold = 14;

private:
    struct Press {
        Vec2 start;
        Handle<Node> hit;
        Handle<Node> pressed;
        Handle<Node> dragged;
    };

    void Setup() override;
    void Dispatch();
    void Begin(const Touch& touch);
    void Move(const Touch& touch, Press& press);
    void End(const Touch& touch, Press press);
    void Hover(Node* hit);

    Inject<Input> _input;
    Inject<Canvases> _canvases;
    std::map<int, Press> _presses;
    Handle<Node> _hovered;
};

/// Whether this node and every one above it are interactable.
bool AllowsInteraction(const Node& node);

class Control;

/// Answers a press of the key in this frame that nothing has taken yet by taking it, and tapping the control as a
/// finger on its middle would. When a finger would not reach it there, because it is hidden, disabled or covered,
/// the press is left to others. True when it tapped.
bool TapForKey(Key key, Control& control);

}  // namespace velorun
