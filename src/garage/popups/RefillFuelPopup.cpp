/*
 * Lets the player wait for fuel, shorten the wait with a video or pay to end it. A countdown
 * drives the display and closes the popup once the tank has fuel. A watched video restarts that
 * countdown, as the time left has changed.
 */
#include "garage/popups/RefillFuelPopup.hpp"

#include "core/account/IPurchaseManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "store/ads/IAdsManager.hpp"

namespace velorun {

const ComponentType<RefillFuelPopup> RefillFuelPopupType;

void RefillFuelPopup::Init(CarId carId) {
    _car = carId;
    InitTimer();
}

void RefillFuelPopup::Prepare() {
    BasePopup::Prepare();
    _buyButton->Clicked.Subscribe(*this, HideThen([this] { Buy(); }));
    _watchAdButton->Clicked.Subscribe(*this, [this] { _ads->ShowRewardVideo(); });
    _ads->RewardVideoAdCompleted().Subscribe(*this, [this](bool watched) {
        // A video that was not watched to its reward changes nothing.
        if (watched) OnVideoWatched();
    });
}

void RefillFuelPopup::InitTimer() {
    _countdown.Start(_car, [this](TimeSpan left) {
        // Reading the tank is what fills it at the end of the wait, and then nothing is left to wait for.
        if (_garage->GetFuel(_car) > 0) return Hide();
        // The price and the percentage are fetched again along with the time, so the labels follow
        // the garage's current values.
        SetRefillTime(left);
    });
}

void RefillFuelPopup::SetRefillTime(TimeSpan left) const {
    _timerText->SetText(RefillCountdown::Format(left, *_texts, false));
    _reduceText->SetText(
        _texts->GetFormattedUpperText("refill_fuel_popup_reduce", _garage->GetFuelRefillTimeReducePercents(_car)));
    _priceText->SetText(FormatWithCommas(_garage->GetFuelRefillPrice(_car)));
}

void RefillFuelPopup::OnVideoWatched() {
    _garage->ReduceFuelRefillTime(_car);
    // The cut may have ended the wait, so the tank is read before a new countdown starts.
    _garage->GetFuel(_car) > 0 ? Hide() : InitTimer();
}

void RefillFuelPopup::Buy() const {
    // The price is asked for at the moment of buying, and the tank is filled just when the payment
    // succeeds.
    if (_purchases->Purchase(_garage->GetFuelRefillPrice(_car), CurrencyType::Token)) _garage->RefillFuel(_car);
}

}  // namespace velorun
