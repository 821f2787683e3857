#pragma once

#include "garage/panels/RefillCountdown.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class IAdsManager;
class IPurchaseManager;

/// An empty tank: wait, shorten the wait with a video, or fill it for tokens.
class RefillFuelPopup final : public BasePopup {
public:
    void Init(CarId carId);

private:
    void Prepare() override;
    void InitTimer();
    void SetRefillTime(TimeSpan left) const;
    void OnVideoWatched();
    void Buy() const;

    Child<Label> _timerText{*this, "refill-time"};
    Child<Label> _priceText{*this, "price"};
    Child<Label> _reduceText{*this, "reduce"};
    Child<Button> _buyButton{*this, "buy-fuel"};
    Child<Button> _watchAdButton{*this, "watch-ad"};
    Inject<IPurchaseManager> _purchases;
    Inject<IGarageManager> _garage;
    Inject<IAdsManager> _ads;
    Inject<ILocalizationManager> _texts;
    RefillCountdown _countdown;
    CarId _car{};
};

}  // namespace velorun
