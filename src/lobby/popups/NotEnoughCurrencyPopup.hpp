/*
 * Declares a popup that shows an amount and two empty subclasses of it, which are distinct types
 * so that each can be registered and found on its own.
 */
#pragma once

#include <cstdint>

#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// Says how much is missing.
class NotEnoughCurrencyPopup : public BasePopup {
public:
    void Init(std::int64_t missing) const;

private:
    Child<Label> _amount{*this, "amount"};
};

class NotEnoughCoinPopup final : public NotEnoughCurrencyPopup {};
class NotEnoughTokenPopup final : public NotEnoughCurrencyPopup {};

}  // namespace velorun
