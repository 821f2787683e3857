/*
 * Converts colours between RGB and HSV, and keeps three sliders and their tracks in step. A
 * slider's change repaints the tracks and then fires Changed, unless SetColor is moving the
 * sliders and holds _setting true.
 */
#include "engine/ui/ColorPicker.hpp"

namespace velorun {

const ComponentType<ColorPicker> ColorPickerType;

Hsv Hsv::From(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float range = high - low;
    // A grey has no hue, and would divide by zero below.
    if (range <= 0) return {0, 0, high};
    // Red 1, green 0, blue 0.5 gives sector -0.5, which Repeat turns from -0.083 into hue 0.917.
    const float sector = high == color.r   ? (color.g - color.b) / range
                         : high == color.g ? 2 + (color.b - color.r) / range
                                           : 4 + (color.r - color.g) / range;
    return {Repeat(sector / 6, 1), range / high, high};
}

Color Hsv::ToColor() const {
    const auto channel = [this](float offset) {
        // For hue 0 the sectors are 5, 3 and 1, clamped to 0, 1 and 1: red keeps the full Value,
        // while green and blue drop to Value * (1 - Saturation).
        const float sector = Repeat(offset + Hue * 6, 6);
        return Value * (1 - Saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

void ColorPicker::Setup() {
    for (Slider* slider : {_hue.Get(), _saturation.Get(), _value.Get()}) {
        slider->Changed.Subscribe(*this, [this] {
            ShowTracks();
            if (!_setting) Changed.Execute(GetHsv());
        });
    }
    ShowTracks();
}

void ColorPicker::SetColor(Color color) {
    const Hsv hsv = Hsv::From(color);
    _setting = true;
    _hue->SetValue(hsv.Hue);
    _saturation->SetValue(hsv.Saturation);
    _value->SetValue(hsv.Value);
    _setting = false;
}

void ColorPicker::ShowTracks() const {
    const auto [hue, saturation, value] = GetHsv();
    _saturationTrack->SetColor(Hsv{hue, 0, value}.ToColor());
    _saturationTrack->SetSecondColor(Hsv{hue, 1, value}.ToColor());
    _valueTrack->SetColor(Color::Black);
    _valueTrack->SetSecondColor(Hsv{hue, saturation, 1}.ToColor());
}

}  // namespace velorun
