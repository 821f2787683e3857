/*
 * Adds a button's commands to Control's pointer handling, with Control's pressed flag deciding
 * between press and release. A click asks IsInteractable anew, because the release that comes
 * before it may have disabled the button.
 */
#include "engine/ui/Button.hpp"

#include "engine/ui/Label.hpp"

namespace velorun {

const ComponentType<Button> ButtonType;

namespace {

constexpr float Swell = 8;

}  // namespace

Button::Button() : Control(Swell) {}

void Button::Read(const Attributes& attributes) {
    Control::Read(attributes);
    attributes("primary", _primary);
    attributes("spends", _spends);
}

void Button::SetText(std::string text) {
    auto* label = GetNode().GetInChildren<Label>();
    if (!label) throw ContentError(GetNode().Id, "the button has no label");
    label->SetText(std::move(text));
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (IsPressed()) Pressed.Execute();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Control::OnPointerUp clears the flag, so it is read first. A press that began while disabled
    // fires neither Pressed nor Released.
    const bool wasPressed = IsPressed();
    Control::OnPointerUp(event);
    if (wasPressed) Released.Execute();
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) Clicked.Execute();
}

}  // namespace velorun
