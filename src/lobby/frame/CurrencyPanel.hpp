#pragma once

#include <cstdint>

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/effects/FlyingObject.hpp"

namespace velorun {

/// A balance in the top bar. When it rises, its icon flies in.
class CurrencyPanel : public Component {
public:
    /// While the panel is hidden, it catches up once it shows.
    void SetAmount(std::int64_t amount);
    const ReactiveCommand<>& Clicked() const { return _button->Clicked; }

private:
    void ShowAnimation();

    Child<Button> _button{*this, "."};
    Child<FlyingObject> _flyingObject{*this, "flight"};
    Child<Node> _animStartPoint{*this, "flight-start"};
    Child<Node> _icon{*this, "icon"};
    Child<Label> _text{*this, "amount"};
    Subscription _catchUp;
    Subscription _hideTimer;
    std::int64_t _amount = 0;
};

class CoinsPanel final : public CurrencyPanel {};
class TokensPanel final : public CurrencyPanel {};

}  // namespace velorun
