/*
 * Turns pointer events into hovered and pressed flags, and the flags into light, grey and scale
 * while the canvas is drawn. ShowState writes these into the context that goes on to the control's
 * graphics and children.
 */
#include "engine/ui/Control.hpp"

#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace velorun {

namespace {

constexpr float HoverLight = 0.1F;
constexpr float PressedLight = -0.22F;
constexpr float DisabledLight = -0.45F;
constexpr float DisabledGrey = 0.85F;

}  // namespace

Control::Control(float swell) : _swell(swell) {
    GetNode().Ui();
}

void Control::Read(const Attributes& attributes) {
    attributes("feedback", _showsState);
}
bool Control::IsInteractable() const {
    return AllowsInteraction(GetNode());
}
void Control::OnPointerDown(const PointerEvent& /*event*/) {
    _pressed = IsInteractable();
}
void Control::OnPointerUp(const PointerEvent& /*event*/) {
    _pressed = false;
}

void Control::ShowState(DrawContext& context, const Rect& rect) const {
    if (!_showsState || !IsEnabled()) return;
    if (!Ui().Interactable) {
        // Hover and press ask IsInteractable, which looks at the nodes above too, so they cannot
        // replace the grey of a disabled control higher up.
        context.Light = DisabledLight;
        context.Grey = DisabledGrey;
    } else if ((_pressed || _hovered) && IsInteractable() && !rect.IsEmpty()) {
        context.Light = _pressed ? PressedLight : HoverLight;
        // A swell of 8 on a 200 by 50 control gives 1.04 on hover, so it grows to 208 by 52. The
        // shift by Center * (1 - scale) keeps the middle in place.
        const float scale = 1 + (_pressed ? -_swell : _swell) / std::max(rect.Width(), rect.Height());
        context.ToPixels = context.ToPixels * Transform::From(rect.Center() * (1 - scale), 0, {scale, scale});
    }
}

}  // namespace velorun
