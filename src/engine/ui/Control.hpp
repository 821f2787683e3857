#pragma once

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/templates/Template.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

struct DrawContext;

/// Base of what the player operates. It shows hover, pressed and disabled on everything drawn at and below its node.
class Control : public Component, public PointerHandler {
public:
    /// A disabled control is greyed and ignores the pointer, but still stops it.
    void SetInteractable(bool interactable) { Ui().Interactable = interactable; }
    /// False also when a node above is not interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void ShowState(DrawContext& context, const Rect& rect) const;

    void OnHover(bool hovered) override { _hovered = hovered; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// `swell` is how many units the control grows on hover, and shrinks when pressed.
    explicit Control(float swell = 0);

    void Read(const Attributes& attributes) override;

private:
    float _swell;
    bool _showsState = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace velorun
