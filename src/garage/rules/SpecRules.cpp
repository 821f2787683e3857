/*
 * Answers questions about a car's specs, rank and open upgrade steps by building a SpecTrack from
 * its config and record for each question. Nothing is cached, so an answer reflects the record at
 * the time of the call. The broader queries, such as IsCarFullyProUpgraded, are built from the
 * narrow ones by asking them for every spec and rarity.
 */
#include "garage/rules/SpecRules.hpp"

#include "engine/base/Names.hpp"
#include "garage/rules/SpecTrack.hpp"

namespace velorun {

namespace {

const auto Specs = EnumValues<SpecType>();
const auto Rarities = EnumValues<Rarity>();

}  // namespace

SpecTrack SpecRules::Track(CarId id, SpecType spec) const {
    return {GetConfig(id), GetCarData(id), spec};
}

CarSpecs SpecRules::GetCarSpecs(CarId id) const {
    CarSpecs specs;
    // The enum value serves as the array index, so SpecType values must stay within the bounds of
    // that array.
    for (const SpecType spec : Specs) specs.Specs[size_t(spec)] = Track(id, spec).Values();
    return specs;
}

CarSpecs::Spec SpecRules::GetCarSpec(const CarConfig& car, const Inventory::Car* record, SpecType spec) const {
    return SpecTrack(car, record, spec).Values();
}

// The fractions are summed before the single cut to a whole number: two specs at 10.6 give 21, not
// 20.
int SpecRules::GetRank(CarId id) const {
    float rank = 0;
    for (const SpecType spec : Specs) rank += Track(id, spec).Rank();
    return int(rank);
}

// A null record is enough, as RankAtStars looks only at the config and the star count.
int SpecRules::GetStarMaxRank(const CarConfig& car, int stars) const {
    float rank = 0;
    for (const SpecType spec : Specs) rank += SpecTrack(car, nullptr, spec).RankAtStars(stars);
    return int(rank);
}

int SpecRules::GetNextLevelAddRank(CarId id, SpecType spec) const {
    const SpecTrack track = Track(id, spec);
    return GetUpgradeLevelRank(track.Store(), track.NextLevel());
}

int SpecRules::GetNextImportPartAddRank(CarId id, SpecType spec, Rarity rarity) const {
    const SpecTrack track = Track(id, spec);
    return GetImportPartRank(track.Store(), track.NextPart(rarity));
}

// Each step is cut to a whole number by itself, so a value of 2.5 with a multiplier of 3 adds 7.
// Added up, such gains can fall short of the change in GetRank. A null level means nothing is left
// to buy and adds 0.
int SpecRules::GetUpgradeLevelRank(const UpgradeStore& store, const UpgradeLevel* level) const {
    return level ? int(level->UpgradeValue * store.UpgradesRankMultiplier) : 0;
}

int SpecRules::GetImportPartRank(const UpgradeStore& store, const velorun::ImportPart* part) const {
    return part ? int(part->Value * store.UpgradesRankMultiplier) : 0;
}

// Compares cards only. Whether a further star exists is for IsStarToUpgrade to say, so callers
// that offer a star check both.
bool SpecRules::IsCarReadyToStarUp(CarId id) const {
    return (GetCarData(id) ? GetCarData(id)->AvailableCards : 0) >= GetNextStarNeededCards(id);
}

// A car also counts as maxed when just its last star is open and the cards for it are already
// there: with 5 stars in the config, that is a car at 4 stars.
bool SpecRules::IsCarBlueprintsMaxed(CarId id) const {
    return !IsStarToUpgrade(id) || (int(GetConfig(id).Stars.size()) == GetStars(id) + 1 && IsCarReadyToStarUp(id));
}

// The car must be owned and have the stars the next level asks for. The price plays no part here.
bool SpecRules::IsLevelToUpgrade(CarId id, SpecType spec) const {
    const UpgradeLevel* next = Track(id, spec).NextLevel();
    return GetCarData(id) && next && GetStars(id) >= next->StarsNeeded;
}

bool SpecRules::IsLevelToUpgradeOnAnySpec(CarId id) const {
    return std::ranges::any_of(Specs, [&](SpecType spec) { return IsLevelToUpgrade(id, spec); });
}

// Parts open by the level of their spec, not by stars: a part with LevelNeeded 3 can go in from
// level 3 on.
bool SpecRules::IsPlaceToImport(CarId id, SpecType spec, Rarity rarity) const {
    const SpecTrack track = Track(id, spec);
    return GetCarData(id) && track.NextPart(rarity) && track.Level() >= track.NextPart(rarity)->LevelNeeded;
}

bool SpecRules::IsAnyPlaceToImport(CarId id) const {
    return std::ranges::any_of(Specs, [&](SpecType spec) {
        return std::ranges::any_of(Rarities, [&](Rarity rarity) { return IsPlaceToImport(id, spec, rarity); });
    });
}

// A car without a record is never maxed, even for a spec that has no levels at all.
bool SpecRules::IsMaxUpgraded(CarId id, SpecType spec) const {
    return GetCarData(id) && !Track(id, spec).NextLevel();
}
bool SpecRules::AreImportPartsUpgraded(CarId id, Rarity rarity, SpecType spec) const {
    return GetCarData(id) && !Track(id, spec).NextPart(rarity);
}

bool SpecRules::IsMaxProUpgraded(CarId id, SpecType spec) const {
    return IsMaxUpgraded(id, spec) &&
           std::ranges::all_of(Rarities, [&](Rarity rarity) { return AreImportPartsUpgraded(id, rarity, spec); });
}

bool SpecRules::IsCarFullyUpgraded(CarId id) const {
    return std::ranges::all_of(Specs, [&](SpecType spec) { return IsMaxUpgraded(id, spec); });
}

bool SpecRules::IsCarFullyProUpgraded(CarId id) const {
    return std::ranges::all_of(Specs, [&](SpecType spec) { return IsMaxProUpgraded(id, spec); });
}

// The full cost from nothing bought: every level and every part of every spec, whatever the player
// already owns.
int SpecRules::GetTotalCoinsForMaxUpgrade(const CarConfig& car) const {
    int coins = 0;
    for (const UpgradeStore& store : car.UpgradeStores()) {
        for (const UpgradeLevel& level : store.Levels) coins += level.Price;
        for (const Rarity rarity : Rarities) {
            for (const auto& part : store.GetPartsByRarity(rarity)) coins += part.Price;
        }
    }
    return coins;
}

}  // namespace velorun
