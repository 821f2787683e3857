#pragma once

#include "engine/ui/Control.hpp"

namespace velorun {

class Button : public Control {
public:
    Button();

    ReactiveCommand<> Clicked;
    ReactiveCommand<> Pressed;
    /// Follows every `Pressed`.
    ReactiveCommand<> Released;

    /// Changes the text of the button's first label.
    void SetText(std::string text);

    /// The one action that leads on, which Enter presses where nothing else claims it.
    bool IsPrimary() const { return _primary; }
    /// Whether pressing it spends what the player has, which only a deliberate click may do.
    bool Spends() const { return _spends; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

protected:
    void Read(const Attributes& attributes) override;

private:
    bool _primary = false;
    bool _spends = false;
};

}  // namespace velorun
