#pragma once

#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// A question with two buttons. A button without an action hides the popup; one with an action does not.
class DialogPopup final : public BasePopup {
public:
    void Init(std::string title, std::string message, std::string leftText, std::string rightText, Action leftAction,
              Action rightAction);
    void Init(std::string title, std::string message, Action leftAction, Action rightAction);

private:
    Child<Label> _title{*this, "title"};
    Child<Label> _message{*this, "message"};
    Child<Button> _left{*this, "left"};
    Child<Button> _right{*this, "right"};
    Subscription _leftWiring;
    Subscription _rightWiring;
};

}  // namespace velorun
