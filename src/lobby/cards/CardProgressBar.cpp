/*
 * Turns a car's card counts into a bar fill and a caption; the overload by id looks the counts up,
 * taking 0 for a car without data, and hands them to the one that draws.
 */
#include "lobby/cards/CardProgressBar.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

const ComponentType<CardProgressBar> CardProgressBarType;

void CardProgressBar::Init(CarId id) const {
    const Inventory::Car* car = _garageManager->GetCarData(id);
    Init(Settings{car ? car->AvailableCards : 0, _garageManager->GetNextStarNeededCards(id)});
}

void CardProgressBar::Init(Settings settings) const {
    const auto [available, needed] = settings;
    // A need of 0 means maxed and must not reach the division. Otherwise 30 of 40 fills 0.75 and
    // reads "30/40".
    _progressBar->SetFill(needed == 0 ? 1 : float(available) / float(needed));
    _text->SetText(needed == 0 ? _localizationManager->GetText("maxed", true)
                               : FormatWithCommas(available) + "/" + FormatWithCommas(needed));
}

}  // namespace velorun
