/*
 * Fills a one-button message popup from its caller's values; the button's action is connected
 * through a subscription that the popup itself holds.
 */
#include "lobby/popups/MessagePopup.hpp"

namespace velorun {

const ComponentType<MessagePopup> MessagePopupType;

void MessagePopup::Init(std::string title, std::string message, std::string buttonText, Action buttonAction,
                        bool closeButtonActive) {
    _title->SetText(std::move(title));
    _message->SetText(std::move(message));
    _button->SetText(std::move(buttonText));
    Wire(*_button, _wiring, std::move(buttonAction));
    SetCloseButtonActive(closeButtonActive);
}

}  // namespace velorun
