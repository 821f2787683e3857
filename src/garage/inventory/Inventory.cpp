/*
 * Describes the player's saved cars and parts to an archive, with the limits that their numbers
 * must keep, and finds entries by linear search. The lookups hand out pointers into the vectors,
 * so a pointer must be fetched again once an entry has been added.
 */
#include "garage/inventory/Inventory.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

namespace {

constexpr int MostStars = 99;

/// In the order of `Rarity`.
constexpr std::array PartCounters{&Inventory::UpgradesBySpec::UpgradedCommonParts,
                                  &Inventory::UpgradesBySpec::UpgradedRareParts,
                                  &Inventory::UpgradesBySpec::UpgradedEpicParts};

}  // namespace

int Inventory::UpgradesBySpec::GetByRarity(Rarity rarity) const {
    // The rarity is the index into the table of member pointers, so a new rarity needs its counter
    // there, at the same position.
    return this->*PartCounters[size_t(rarity)];
}
void Inventory::UpgradesBySpec::SetByRarity(Rarity rarity) {
    ++(this->*PartCounters[size_t(rarity)]);
}

void Inventory::UpgradesBySpec::Describe(Archive& archive) {
    archive("SpecType", SpecType);
    archive.Count("UpgradedLevels", UpgradedLevels);
    archive.Count("UpgradedCommonParts", UpgradedCommonParts);
    archive.Count("UpgradedRareParts", UpgradedRareParts);
    archive.Count("UpgradedEpicParts", UpgradedEpicParts);
}

void Inventory::PartColor::Describe(Archive& archive) {
    archive("Part", Part);
    archive("Color", Color);
}

void Inventory::Car::Describe(Archive& archive) {
    archive("Id", Id);
    archive.Within("Stars", Stars, 0, MostStars);
    archive.Count("AvailableCards", AvailableCards);
    archive.Count("AvailableEpicImportCards", AvailableEpicImportCards);
    // The lower bound is -1, not 0, so that a tank that was never spent from stays distinct from
    // an empty one.
    archive.Within("Fuel", Fuel, NeverSpent, 1000);
    archive("RefillDateTime", RefillDateTime);
    archive("UnlockDateTime", UnlockDateTime);
    archive("FuelUseLastDateTime", FuelUseLastDateTime);
    archive("UnlockPopupShown", UnlockPopupShown);

    // However they were stored, there is one entry a spec, each in its place.
    std::vector<UpgradesBySpec> stored = Specs;
    archive("Specs", stored);
    // GetUpgradedSpecs indexes by type, so every entry must stand at its type's place: a Nitro
    // entry stored first still lands in Specs[3]. Of two entries for one spec the later wins, and
    // a spec without an entry keeps what it had.
    for (const UpgradesBySpec& spec : stored) GetUpgradedSpecs(spec.SpecType) = spec;

    archive("PartColors", PartColors);
    // There is no field behind this value; it is worked out from Stars.
    archive.Derived("IsUnlocked", IsUnlocked());
}

void Inventory::ImportPart::Describe(Archive& archive) {
    archive("Rarity", Rarity);
    archive("SpecType", SpecType);
    archive.Count("Count", Count);
}

const Inventory::Car* Inventory::GetCar(CarId id) const {
    const auto car = std::ranges::find(Cars, id, &Car::Id);
    return car == Cars.end() ? nullptr : &*car;
}

const Inventory::ImportPart* Inventory::GetImportPart(Rarity rarity, SpecType type) const {
    // Both rarity and spec must match, since parts are counted separately for each pair.
    const auto part = std::ranges::find_if(
        AvailableParts, [&](const ImportPart& each) { return each.Rarity == rarity && each.SpecType == type; });
    return part == AvailableParts.end() ? nullptr : &*part;
}

void Inventory::Describe(Archive& archive) {
    archive("Cars", Cars);
    archive("AvailableParts", AvailableParts);
}

}  // namespace velorun
