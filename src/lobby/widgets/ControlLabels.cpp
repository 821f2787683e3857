#include "engine/ui/Label.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

namespace velorun {

/// Shows its slider's value as a percentage.
class UiSlider final : public Component {
    void Prepare() override {
        _slider->Changed.Subscribe(*this, [this](float value) { OnValueChange(value); });
        OnValueChange(_slider->Value());
    }

    void OnValueChange(float value) const {
        if (_percentsText)
            _percentsText->SetText(std::to_string(int(InverseLerp(_slider->Min(), _slider->Max(), value) * 100)) + "%");
    }

    Child<Slider> _slider{*this, "."};
    OptionalChild<Label> _percentsText{*this, "percents"};
};

/// A toggle that names both of its states: the chosen one's label is black, and the other's white.
class UiToggle final : public Component {
    void Prepare() override {
        _toggle->Changed.Subscribe(*this, [this](bool on) { OnValueChange(on); });
        OnValueChange(_toggle->IsOn());
    }

    void OnValueChange(bool on) const {
        _onText->SetColor(on ? Color::Black : Color::White);
        _offText->SetColor(on ? Color::White : Color::Black);
    }

    Child<Toggle> _toggle{*this, "."};
    Child<Label> _onText{*this, "on-text"};
    Child<Label> _offText{*this, "off-text"};
};

const ComponentType<UiSlider> UiSliderType;
const ComponentType<UiToggle> UiToggleType;

}  // namespace velorun
