/*
 * Runs the three settings panels of the pause menu. The base wires the back button and Escape to
 * `OnBack`, and leaves it to the listener to switch panels. Two panels tie a slider to a setting
 * both ways, while the third works on the race's HUD itself. An override of `Prepare` calls the
 * base one first, or its panel would have no way back.
 */
#include "race/pause/GamePausePanel.hpp"

#include "core/settings/ISettingsManager.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Slider.hpp"
#include "race/hud/GameUI.hpp"

namespace velorun {

namespace {

// Either side updates the other. The slider's callback keeps a reference to the setting, so the
// setting must live as long as the slider can change.
void Connect(Slider& slider, ReactiveProperty<float>& setting) {
    setting.Subscribe(slider, [&slider](float value) { slider.SetValue(value); });
    slider.Changed.Subscribe(slider, [&setting](float value) { setting.Set(value); });
}

}  // namespace

void GamePausePanel::Prepare() {
    _backButton->Clicked.Subscribe(*this, [this] { OnBack.Execute(); });
    Poll(
        *this, [this] { TapForKey(Key::Escape, *_backButton); }, Phase::Frame);
}

class CameraDistancePanel final : public GamePausePanel {
    void Prepare() override {
        GamePausePanel::Prepare();
        // The range is set before the connection, so the first value from the setting meets the
        // right limits.
        _slider->SetRange(_settings->MinCameraDistance(), _settings->MaxCameraDistance());
        Connect(*_slider, _settings->CameraDistance());
    }

    Child<Slider> _slider{*this, "camera-distance"};
    Inject<ISettingsManager> _settings;
};

class SoundPanel final : public GamePausePanel {
    void Prepare() override {
        GamePausePanel::Prepare();
        Connect(*_slider, _settings->SoundVolume());
    }

    Child<Slider> _slider{*this, "volume"};
    Inject<ISettingsManager> _settings;
};

/// Shows the HUD so that its buttons can be dragged.
class ControlsPanel final : public GamePausePanel {
    void Setup() override { _hud = *_ui; }

    void Prepare() override {
        GamePausePanel::Prepare();
        _resetButton->Clicked.Subscribe(*this, [this] { _hud->ResetButtonsPositions(); });
    }

    void OnEnable() override {
        _hud->Show();
        _hud->SetButtonConfigurable(true);
    }

    void OnDisable() override {
        // When the race is unloaded the HUD may have gone first.
        if (!_hud) return;
        _hud->Hide();
        _hud->SetButtonConfigurable(false);
    }

    Child<Button> _resetButton{*this, "reset-controls"};
    Inject<GameUI> _ui;
    Handle<GameUI> _hud;
};

const ComponentType<CameraDistancePanel> CameraDistancePanelType;
const ComponentType<SoundPanel> SoundPanelType;
const ComponentType<ControlsPanel> ControlsPanelType;

}  // namespace velorun
