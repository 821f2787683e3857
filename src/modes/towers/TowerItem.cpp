/*
 * Draws one stage of a tower and colors its recommended rank by how the player's best car compares
 * with the opponents. Init stores the stage and fills in the fixed parts, while ColorRank works
 * out the part that can change and runs again whenever the item is enabled. Selection and state
 * are set from outside by the screens that own the item.
 */
#include "modes/towers/TowerItem.hpp"

#include "core/config/CarConfig.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/towers/ITowersManager.hpp"

namespace velorun {

const ComponentType<TowerItem> TowerItemType;

namespace {

/// The later one of equals, and none for a player without a car.
std::optional<CarId> BestCar(const IGarageManager& garage) {
    std::optional<CarId> best;
    for (const CarConfig* car : garage.Cars()) {
        // The >= lets a later car replace an equal one.
        if (garage.IsCarUnlocked(car->Id) && (!best || garage.GetRank(car->Id) >= garage.GetRank(*best)))
            best = car->Id;
    }
    return best;
}

}  // namespace

void TowerItem::Init(const TowerConfig::Stage& stage, int number) {
    // Only the address is kept, so the stage has to stay in place for as long as the item is used.
    // TowerScreen also relies on getting this very address back from Data().
    _stage = &stage;
    const CarConfig& car = _garage->GetConfig(stage.Cars.front());
    _carImage->SetSource(car.FullIcon());
    _numberText->SetText(std::to_string(number));
    _nameText->SetText(car.Name);
    _recommendedRankText->SetText(
        _localization->GetFormattedUpperText("recommended_rank", FormatWithCommas(_garage->GetStarMaxRank(car.Id, 0))));
    ColorRank();
}

void TowerItem::OnEnable() {
    // The player may be back from upgrading a car.
    if (_stage) ColorRank();
}

void TowerItem::ColorRank() const {
    const auto best = BestCar(*_garage);
    // Without an unlocked car there is nothing to compare, so the worst case is shown.
    const auto condition = best ? _towers->GetCurrentRaceCondition(*_stage, best).first : RaceCondition::Critical;
    _recommendedRankText->SetColor(ColorOf(condition, *_colors));
}

void TowerItem::SetSelected(bool selected) const {
    _selectedContainer->SetActive(selected);
    // A null material takes the outline off again.
    _carImage->SetMaterial(selected ? std::make_shared<Material>(MaterialEffect::InnerOutline) : nullptr);
}

void TowerItem::SetState(bool completed, bool locked) const {
    _completedContainer->SetActive(completed);
    _lockedContainer->SetActive(locked);
}

}  // namespace velorun
