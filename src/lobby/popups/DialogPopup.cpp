/*
 * Fills a question's texts and wires its two buttons. Each button keeps its own subscription, so a
 * repeated Init replaces the actions.
 */
#include "lobby/popups/DialogPopup.hpp"

namespace velorun {

const ComponentType<DialogPopup> DialogPopupType;

void DialogPopup::Init(std::string title, std::string message, std::string leftText, std::string rightText,
                       Action leftAction, Action rightAction) {
    _title->SetText(std::move(title));
    _message->SetText(std::move(message));
    _left->SetText(std::move(leftText));
    _right->SetText(std::move(rightText));
    Wire(*_left, _leftWiring, std::move(leftAction));
    Wire(*_right, _rightWiring, std::move(rightAction));
}

void DialogPopup::Init(std::string title, std::string message, Action leftAction, Action rightAction) {
    // The order matters to callers: the first action belongs to "No", the second to "Yes".
    Init(std::move(title), std::move(message), "No", "Yes", std::move(leftAction), std::move(rightAction));
}

}  // namespace velorun
