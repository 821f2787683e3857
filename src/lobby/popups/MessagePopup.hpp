#pragma once

#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// A message with one button. Without an action the button hides the popup; with one it does not.
class MessagePopup final : public BasePopup {
public:
    void Init(std::string title, std::string message, std::string buttonText, Action buttonAction,
              bool closeButtonActive);

private:
    Child<Label> _title{*this, "title"};
    Child<Label> _message{*this, "message"};
    Child<Button> _button{*this, "ok"};
    Subscription _wiring;
};

}  // namespace velorun
