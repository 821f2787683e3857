/*
 * Shows the fuel of one car as a count, a gauge and a status line. Init picks one of two states:
 * with fuel left the line shows the "gas_tank_full" text and the button is off, and at 0 a
 * RefillCountdown feeds SetRefillTime and a tap opens the refill popup.
 */
#include "garage/panels/FuelPanel.hpp"

#include <fmt/format.h>

#include "core/localization/ILocalizationManager.hpp"
#include "engine/ui/Panel.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/popups/RefillFuelPopup.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<FuelPanel> FuelPanelType;

void FuelPanel::Setup() {
    _button->Clicked.Subscribe(*this, [this] { OpenRefillPopup(); });
}

void FuelPanel::Init(const CarConfig& config) {
    _car = config.Id;
    const int fuel = _garage->GetFuel(_car);
    const bool empty = fuel <= 0;
    _count->SetText(fmt::format("{}/{}", empty ? "-" : std::to_string(fuel), config.Fuel));
    ShowGauge(fuel, config.Fuel);
    _refillingBg->SetActive(empty);
    _button->SetInteractable(empty);

    _label->SetColor(empty ? Color::White : _colors->GreenColor);
    // Start calls SetRefillTime at once, so the label needs no text here.
    if (empty) return _countdown.Start(_car, [this](TimeSpan left) { SetRefillTime(left); });
    // A countdown left from an earlier Init would overwrite the text below.
    _countdown.Stop();
    _label->SetText(_texts->GetText("gas_tank_full"));
}

void FuelPanel::ShowGauge(int fuel, int tank) const {
    _gauge->DestroyChildren();
    for (int unit = 0; unit < tank; ++unit) {
        // With fuel 2 and tank 5, units 0 and 1 are green and 2 to 4 take the line colour.
        Instantiate<Panel>("FuelUnit", *_gauge).SetColor(unit < fuel ? _colors->GreenColor : _colors->LineColor);
    }
}

void FuelPanel::SetRefillTime(TimeSpan left) const {
    const char* gap = left.TotalSeconds() > 60 ? "  " : " ";
    _label->SetText(_texts->GetText("refilling_in", true) + gap + RefillCountdown::Format(left, *_texts, true));
    // Reading the tank is what fills it, and the screen hears of that.
    if (left == TimeSpan()) _garage->GetFuel(_car);
}

void FuelPanel::OpenRefillPopup() const {
    _popups->ShowPopup<RefillFuelPopup>([car = _car](RefillFuelPopup& popup) { popup.Init(car); });
}

}  // namespace velorun
