/*
 * Shows a balance and flies an icon in when it grows. An amount set while the panel is hidden is
 * held back until the panel is visible, and a newer amount replaces it.
 */
#include "lobby/frame/CurrencyPanel.hpp"

#include "engine/util/NumberExtensions.hpp"

namespace velorun {

const ComponentType<CoinsPanel> CoinsPanelType;
const ComponentType<TokensPanel> TokensPanelType;

void CurrencyPanel::SetAmount(std::int64_t amount) {
    _catchUp.Dispose();
    if (!GetNode().IsActiveInTree()) {
        _catchUp = OnceWhen(
            *this, [this] { return GetNode().IsActiveInTree(); }, [this, amount] { SetAmount(amount); });
        return;
    }
    // From 100 to 150 flies the icon; from 0 to 150, as on the first amount, or down to 100 does
    // not.
    if (_amount > 0 && _amount < amount) ShowAnimation();
    _amount = amount;
    _text->SetText(FormatWithCommas(amount));
}

void CurrencyPanel::ShowAnimation() {
    constexpr float LingerSeconds = 4;
    // An earlier flight's timer would otherwise switch the object off during the new flight.
    _hideTimer.Dispose();
    _flyingObject->SetActive(true);
    _flyingObject->Origin = _animStartPoint->WorldPosition();
    _flyingObject->Target = *_icon;
    _flyingObject->Launch(
        [this] { _hideTimer = SecondsTimer(*this, LingerSeconds, [this] { _flyingObject->SetActive(false); }); });
}

}  // namespace velorun
