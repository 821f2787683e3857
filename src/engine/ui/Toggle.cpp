/*
 * Holds one state that clicks and callers change through SetOn, which updates the marks before
 * `Changed` fires. Read sets the state silently, and Setup then shows it.
 */
#include "engine/ui/Toggle.hpp"

namespace velorun {

const ComponentType<Toggle> ToggleType;

void Toggle::Read(const Attributes& attributes) {
    Control::Read(attributes);
    attributes("on", _on);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    _on = on;
    Show();
    Changed.Execute(on);
}

void Toggle::Show() const {
    if (_onMark) _onMark->SetActive(_on);
    if (_offMark) _offMark->SetActive(!_on);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetOn(!_on);
}

}  // namespace velorun
