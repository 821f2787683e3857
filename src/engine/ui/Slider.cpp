/*
 * Keeps a value within a range and shows it as the handle's place and the fill's share. Pointer
 * input and callers both go through SetValue, while Read sets the value without firing `Changed`.
 */
#include "engine/ui/Slider.hpp"

namespace velorun {

const ComponentType<Slider> SliderType;

void Slider::Read(const Attributes& attributes) {
    Control::Read(attributes);
    attributes("min", _min);
    attributes("max", _max);
    attributes("whole", _whole);
    if (_max < _min) attributes.Fail("max", "is below min");
    _value = std::clamp(attributes.Or("value", _min), _min, _max);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    // A maximum below the minimum is raised to it, as std::clamp needs ordered bounds.
    _max = std::max(min, max);
    SetValue(_value);
    // The same value has another share in a new range, and SetValue returns early when the value
    // stays.
    Show();
}

void Slider::SetValue(float value) {
    value = std::clamp(_whole ? std::round(value) : value, _min, _max);
    if (value == _value) return;
    _value = value;
    Show();
    Changed.Execute(value);
}

void Slider::Show() const {
    const float share = InverseLerp(_min, _max, _value);
    _handle->Ui().SetAnchor({share, 0.5F}, {0.5F, 0.5F});
    if (_fill) _fill->SetFill(share);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // Must come before Drag, which does nothing unless the control is pressed.
    Control::OnPointerDown(event);
    Drag(event);
}

void Slider::Drag(const PointerEvent& event) {
    const Rect track = _track->Ui().WorldRect();
    if (IsPressed()) SetValue(Lerp(_min, _max, InverseLerp(track.min.x, track.max.x, event.Position.x)));
}

}  // namespace velorun
