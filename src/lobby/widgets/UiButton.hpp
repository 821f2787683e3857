#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

class IAudioManager;
struct ColorsConfig;

/// The colours that some of a button's graphics take while it is pressed:
/// `<pressed target="icon" color="lime"/>`, or `palette-color="GreenColor"`.
class ButtonCustomColors final : public Component {
public:
    struct ColorSetting {
        std::string Target;
        Color PressedColor = Color::White;
    };

    std::vector<ColorSetting> Colors;

private:
    void Read(const Attributes& attributes) override;

    Inject<ColorsConfig> _colors;
};

/// The game's button: it clicks audibly, and its label turns white while it is pressed.
class UiButton final : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    struct Recolored {
        Handle<Graphic> graphic;
        Color normal;
        Color pressed;
    };

    void Recolor(Graphic* graphic, Color color);

    Inject<IAudioManager> _audioManager;
    std::vector<Recolored> _recolored;
};

}  // namespace velorun
