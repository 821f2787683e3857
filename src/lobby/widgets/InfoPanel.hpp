#pragma once

#include "engine/ui/Label.hpp"

namespace velorun {

class Button;
class Input;

/// A bubble that pops open, and closes at the next tap outside its blind spots.
class InfoPanel final : public Component {
public:
    void Show();
    void Hide();
    void Toggle() { _visible ? Hide() : Show(); }
    bool IsVisible() const { return _visible; }

    void AddBlindSpots(std::initializer_list<Node*> nodes) {
        _blindSpots.insert(_blindSpots.end(), nodes.begin(), nodes.end());
    }
    /// Makes the button toggle the bubble.
    void OpenWith(Button& button);

    const std::string& Text() const { return _text->Text(); }
    void SetText(std::string text) const { _text->SetText(std::move(text)); }

private:
    void Read(const Attributes& attributes) override { attributes("unscaled-time", _unscaledTime); }
    void Setup() override { SetActive(false); }
    Tween ScaleTo(float scale) const;
    bool WasTappedOutside() const;

    Child<Label> _text{*this, "text"};
    Inject<Input> _input;
    std::vector<Handle<Node>> _blindSpots;
    Owner _watch;
    bool _unscaledTime = true;
    bool _visible = false;
};

}  // namespace velorun
