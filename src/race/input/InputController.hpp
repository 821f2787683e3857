#pragma once

#include <array>
#include <optional>

#include "engine/inject/Inject.hpp"
#include "engine/input/Input.hpp"
#include "race/input/IInputController.hpp"

namespace velorun {

class Canvases;
class IGamePauseManager;
class ISettingsManager;

class InputController final : public IInputController, public Service {
public:
    void Initialize() override;

    void SetCar(Car& car) override { _car = &car; }
    void TapNitro() override;
    void Spin() override;
    void HoldBrake(bool held) override;

private:
    /// A finger on the race view. A slot remembers its last start, which is how a double tap is told.
    struct Slot {
        std::optional<int> TouchId;
        float StartY = 0;
        std::optional<double> StartTime;
    };

    void Step();
    void ReadKeys();
    void Begin(const Touch& touch);
    void End(const Touch& touch);
    bool IsDriving() const;

    Inject<Input> _input;
    Inject<Canvases> _canvases;
    Inject<ISettingsManager> _settings;
    Inject<IGamePauseManager> _pause;

    Car* _car = nullptr;
    std::array<Slot, Input::MaxTouches> _slots;
    bool _brakeButtonHeld = false;
};

}  // namespace velorun
