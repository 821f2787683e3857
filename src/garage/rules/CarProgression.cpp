/*
 * Carries out the purchases that advance a car: unlocks, stars, upgrade levels and import parts.
 * Each step checks its conditions, changes the inventory, credits garage points and notifies
 * listeners. Points derive from the car's state before the step, so the order of calculation and
 * change matters.
 */
#include "garage/rules/CarProgression.hpp"

#include "core/account/IPurchaseManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/popups/CarUnlockedPopup.hpp"
#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

namespace {

/// The coins that earn one garage point, by the car's rarity.
constexpr std::array CoinsPerPoint{15, 22, 39};

// Rarer cars earn more for a star: the first rarity counts once, the third three times.
int PointFactor(Rarity rarity) {
    return int(rarity) + 1;
}

}  // namespace

void CarProgression::UnlockCar(CarId id) {
    // The points may be worked out after the unlock, as they rest on the rank at zero stars and
    // not on the current count.
    if (_inventory->UnlockCar(id)) CelebrateStar(id, true, GetGaragePointsForUnlockCar(id));
}

void CarProgression::StarUpCar(CarId id) {
    // Taken before the star is granted; afterwards the same call would describe the star after it.
    const int points = GetGaragePointsForStarUpCar(id);
    if (_inventory->StarUpCar(id)) CelebrateStar(id, false, points);
}

void CarProgression::CelebrateStar(CarId id, bool unlocked, int points) {
    // Credited before the popup opens, because the popup displays the garage level.
    AddGaragePoints(points);
    (unlocked ? _unlocked : _starredUp).Execute(id);
    _popups->ShowPopup<CarUnlockedPopup>([=](CarUnlockedPopup& popup) { popup.Init(id, unlocked, points); });
}

bool CarProgression::UpgradeCar(CarId id, SpecType spec) {
    // The purchase stands last, so no coins are taken for a level that is not open.
    if (!IsLevelToUpgrade(id, spec) || !_purchases->Purchase(GetCarSpec(id, spec).Price, CurrencyType::Coin))
        return false;
    // Must precede the inventory change, since the points follow from the price of the next level,
    // which moves on with the upgrade.
    AddGaragePoints(GetGaragePointsForNextUpgradeLevel(id, spec));
    _inventory->UpgradeCar(id, spec);
    _upgraded.Execute(id);
    return true;
}

bool CarProgression::ImportPart(CarId id, Rarity rarity, SpecType spec) {
    const bool isEpic = rarity == Rarity::Epic;
    // Epic parts are held per car, the others per rarity and spec.
    const int held =
        isEpic ? _inventory->GetAvailableEpicImportParts(id) : _inventory->GetAvailableImportParts(rarity, spec);
    // A free place and a part in hand are both required before any coins are spent.
    if (!IsPlaceToImport(id, spec, rarity) || held <= 0) return false;
    if (!_purchases->Purchase(NextPartPrice(id, spec, rarity), CurrencyType::Coin)) return false;
    isEpic ? _inventory->UseEpicImportParts(id, 1) : _inventory->UseImportParts(rarity, spec, 1);
    // Still priced for the part being fitted; once the inventory counts it, the price may be that
    // of the next one.
    AddGaragePoints(GetGaragePointsForNextImportPart(id, spec, rarity));
    _inventory->ImportPart(id, spec, rarity);
    _imported.Execute(id);
    return true;
}

int CarProgression::NextPartPrice(CarId id, SpecType spec, Rarity rarity) const {
    const CarSpecs::Spec values = GetCarSpec(id, spec);
    // A rarity without an entry costs 0, which also makes its garage points 0.
    return values.GetImportValues(rarity) ? values.GetImportValues(rarity)->Price : 0;
}

int CarProgression::GetGaragePointsForUnlockCar(CarId id) const {
    return GetStarMaxRank(id, 0) * PointFactor(GetRarity(id));
}
int CarProgression::GetGaragePointsForStarUpCar(CarId id) const {
    // The halving drops its remainder before the factor applies: a rank of 301 at factor 2 gives
    // 150 * 2 = 300.
    return GetStarMaxRank(id, GetStars(id) + 1) / 2 * PointFactor(GetRarity(id));
}

int CarProgression::GetGaragePointsForNextUpgradeLevel(CarId id, SpecType spec) const {
    return GetGaragePointsForUpgrade(GetRarity(id), GetCarSpec(id, spec).Price);
}

int CarProgression::GetGaragePointsForNextImportPart(CarId id, SpecType spec, Rarity rarity) const {
    return GetGaragePointsForUpgrade(GetRarity(id), NextPartPrice(id, spec, rarity));
}

int CarProgression::GetGaragePointsForUpgrade(Rarity rarity, int cost) const {
    // Whole points only, the rest is dropped: 1000 coins give 66 points at the first rarity and 25
    // at the third. Rarity is the index, so a new one needs its own entry in the table.
    return cost / CoinsPerPoint[size_t(rarity)];
}

}  // namespace velorun
