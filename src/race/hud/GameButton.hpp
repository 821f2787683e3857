#pragma once

#include <string>
#include <vector>

#include "engine/reactive/ReactiveCommand.hpp"
#include "engine/ui/Graphic.hpp"
#include "lobby/widgets/DragBehaviour.hpp"

namespace velorun {

class IPreferencesService;

/// An on-screen driving control, which the player may move and which remembers its place. In a template, each
/// `<pressed target="icon" color="lime"/>` recolours a graphic while the button is held.
class GameButton : public DragBehaviour, public PointerHandler {
public:
    // None of these fires while the button is configurable. Every `OnDown` is followed by an `OnUp`.
    ReactiveCommand<> OnDown;
    ReactiveCommand<> OnUp;
    ReactiveCommand<> OnClicked;

    bool IsConfigurable = false;

    std::string PosSaveKey() const { return "GameButton_Pos_" + GetNode().Id; }
    /// Forgets the stored place and goes back to the template's.
    void ResetPosition();

    bool LockDrag() const override { return !IsConfigurable; }
    void EndDrag(const PointerEvent& event) override;
    void OnHover(bool hovered) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    struct ColorSetting {
        std::string target;
        Color pressed;
        Graphic* graphic = nullptr;
        Color normal{};
    };

    void Read(const Attributes& attributes) override;
    void Setup() override;
    void OnDisable() override { Release(); }
    void Release();

    Inject<IPreferencesService> _preferences;
    std::vector<ColorSetting> _pressedColors;
    Vec2 _startPosition;
    bool _driving = false;
};

// A button's kind says what it does to the car.
class NitroButton final : public GameButton {};
class BrakeButton final : public GameButton {};
class SpinCarButton final : public GameButton {};

}  // namespace velorun
