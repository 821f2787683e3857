/*
 * Asks for a text and passes it to a callback. The button's interactable state holds the length
 * rule: Init and every change set it, and Submit obeys it.
 */
#include "lobby/popups/InputFieldPopup.hpp"

#include "engine/text/Utf8.hpp"

namespace velorun {

const ComponentType<InputFieldPopup> InputFieldPopupType;

void InputFieldPopup::Init(Settings settings) {
    _settings = std::move(settings);
    _title->SetText(_settings.Title);
    _input->SetHint(_settings.Hint);
    _button->SetText(_settings.ButtonText);
    _button->SetInteractable(_settings.RequiredChars <= 0);
}

void InputFieldPopup::Prepare() {
    BasePopup::Prepare();
    _button->Clicked.Subscribe(*this, [this] { Submit(); });
    _input->Submitted.Subscribe(*this, [this] { Submit(); });
    _input->Changed.Subscribe(*this, [this](const std::string& text) {
        // Counts characters and not bytes: "né" is three bytes but two characters, too short for a
        // minimum of 3.
        _button->SetInteractable(int(Utf8::Length(text)) >= _settings.RequiredChars);
    });
}

void InputFieldPopup::Submit() {
    // Needed because the field's own Submitted signal bypasses the button.
    if (!_button->IsInteractable()) return;
    if (_settings.OnComplete) _settings.OnComplete(_input->Text());
    Hide();
}

}  // namespace velorun
