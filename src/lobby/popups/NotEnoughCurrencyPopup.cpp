/*
 * Writes the missing amount, with commas, into the label that the coin and token popups share, and
 * registers both types.
 */
#include "lobby/popups/NotEnoughCurrencyPopup.hpp"

#include "engine/util/NumberExtensions.hpp"

namespace velorun {

const ComponentType<NotEnoughCoinPopup> NotEnoughCoinPopupType;
const ComponentType<NotEnoughTokenPopup> NotEnoughTokenPopupType;

void NotEnoughCurrencyPopup::Init(std::int64_t missing) const {
    _amount->SetText(FormatWithCommas(missing));
}

}  // namespace velorun
