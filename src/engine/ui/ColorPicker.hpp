#pragma once

#include "engine/ui/Slider.hpp"

namespace velorun {

/// Hue, saturation and brightness, each 0..1.
struct Hsv {
    float Hue = 0;
    float Saturation = 0;
    float Value = 0;

    static Hsv From(Color color);
    Color ToColor() const;
};

/// Three sliders that choose an opaque colour. Each track shows what its slider would give.
class ColorPicker final : public Component {
public:
    Hsv GetHsv() const { return {_hue->Value(), _saturation->Value(), _value->Value()}; }
    Color GetColor() const { return GetHsv().ToColor(); }
    /// Moves the sliders, and fires nothing.
    void SetColor(Color color);

    /// The player moved a slider.
    ReactiveCommand<Hsv> Changed;

private:
    void Setup() override;
    void ShowTracks() const;

    Child<Slider> _hue{*this, "hue"};
    Child<Slider> _saturation{*this, "saturation"};
    Child<Slider> _value{*this, "value"};
    Child<Panel> _saturationTrack{*this, "saturation/track"};
    Child<Panel> _valueTrack{*this, "value/track"};
    bool _setting = false;
};

}  // namespace velorun
