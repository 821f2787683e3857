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

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
};

}  // namespace velorun
