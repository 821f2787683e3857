/*
 * Ties the settings controls to their options in both directions: a changed option moves its
 * control, and a changed control sets its option. The language list comes from the server's data
 * and is filled once that has arrived; a choice there goes to the localization manager. Reset
 * needs no refresh code here, because the controls follow the options.
 */
#include "core/localization/ILocalizationManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "core/settings/ISettingsManager.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

class SettingsScreen final : public BaseScreen {
    void Prepare() override {
        // The range comes before the link, which puts the stored distance on the slider; that
        // value might not fit the range the slider had before.
        _cameraSlider->SetRange(_settings->MinCameraDistance(), _settings->MaxCameraDistance());
        Link(*_soundSlider, _settings->SoundVolume());
        Link(*_cameraSlider, _settings->CameraDistance());

        _settings->SpeedUnit().Subscribe(*this,
                                         [this](SpeedUnit unit) { _speedUnitToggle->SetOn(unit == SpeedUnit::MpH); });
        _speedUnitToggle->Changed.Subscribe(
            *this, [this](bool on) { _settings->SpeedUnit().Set(on ? SpeedUnit::MpH : SpeedUnit::KmH); });
        _settings->AutoAcceleration().Subscribe(*this, [this](bool on) {
            _autoAccelerationToggle->SetOn(on);
            _autoAccelerationInfo->SetActive(!on);
        });
        _autoAccelerationToggle->Changed.Subscribe(*this, [this](bool on) { _settings->AutoAcceleration().Set(on); });
        _resetButton->Clicked.Subscribe(*this, [this] { _settings->ResetDefaults(); });

        _server->Data().WhenTrue(*this, [this] { ListLanguages(*_server->Data().Value()); });
        _languages->Changed.Subscribe(*this, [this](int index) { OnLanguageSelect(index); });
    }

    // The callbacks hold references, so the slider and the option must both live as long as the
    // subscriptions made here.
    void Link(Slider& slider, ReactiveProperty<float>& option) {
        option.Subscribe(*this, [&slider](float value) { slider.SetValue(value); });
        slider.Changed.Subscribe(*this, [&option](float value) { option.Set(value); });
    }

    // Languages and LanguageKeys run in parallel: the dropdown shows the first, and its index
    // picks from the second. With the keys "en" and "de" and the locale "de", entry 1 is selected.
    void ListLanguages(const ServerData& data) const {
        _languages->SetOptions(data.Languages);
        _languages->SetValue(ArrayExtensions::FindIndex(
            data.LanguageKeys, [this](const std::string& key) { return key == _texts->CurrentLocale(); }));
    }

    void OnLanguageSelect(int index) const {
        const auto& keys = _server->Data().Value()->LanguageKeys;
        // As size_t a negative index becomes huge, so one comparison rejects both ends. The
        // language already in use is not set again.
        if (size_t(index) < keys.size() && keys[size_t(index)] != _texts->CurrentLocale())
            _texts->SetLocale(keys[size_t(index)]);
    }

    Child<Slider> _soundSlider{*this, "sound"};
    Child<Slider> _cameraSlider{*this, "camera"};
    Child<Toggle> _speedUnitToggle{*this, "speed-unit"};
    Child<Toggle> _autoAccelerationToggle{*this, "auto-acceleration"};
    Child<Node> _autoAccelerationInfo{*this, "auto-acceleration-info"};
    Child<Dropdown> _languages{*this, "language"};
    Child<Button> _resetButton{*this, "reset"};
    Inject<ILocalizationManager> _texts;
    Inject<IServerManager> _server;
    Inject<ISettingsManager> _settings;
};

const ComponentType<SettingsScreen> SettingsScreenType;

}  // namespace velorun
