/*
 * Fills small popups and connects their buttons. Two of them take their texts and action from the
 * caller through Init, one wires itself in Prepare, and PopupOpenButton turns a click into a
 * request to the popup manager by name.
 */
#include "lobby/popups/SimplePopups.hpp"

#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

const ComponentType<CatalogPopup> CatalogPopupType;
const ComponentType<AnimationsPopup> AnimationsPopupType;
const ComponentType<PlayAnimationPopup> PlayAnimationPopupType;
const ComponentType<PopupOpenButton> PopupOpenButtonType("opens");

void CatalogPopup::Init(std::string buttonText, Action buttonAction, bool enableCloseButton) {
    _button->SetText(std::move(buttonText));
    Wire(*_button, _wiring, std::move(buttonAction));
    SetCloseButtonActive(enableCloseButton);
}

void AnimationsPopup::Init(std::string message, std::string buttonText, Action buttonAction) {
    _message->SetText(std::move(message));
    _button->SetText(std::move(buttonText));
    Wire(*_button, _wiring, std::move(buttonAction));
}

void PlayAnimationPopup::Prepare() {
    constexpr Vec2 ShakeStrength{10, 10};
    constexpr float ShakeSeconds = 0.5F;
    BasePopup::Prepare();
    // Copies of the two local constants go into the callback, since it runs after Prepare has
    // returned.
    _playButton->Clicked.Subscribe(*this, [=, this] {
        TweenShake(_playButton->GetNode(), ShakeStrength, ShakeSeconds);
        _particles->Play();
    });
}

void PopupOpenButton::Prepare() {
    _button->Clicked.Subscribe(*this, [this] { Open(_popupName); });
}

// Takes any name, so other code can open a popup other than the one that the template named.
void PopupOpenButton::Open(std::string_view popupName) const {
    _popups->ShowPopup(popupName);
}

}  // namespace velorun
