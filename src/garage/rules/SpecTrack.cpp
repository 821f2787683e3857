/*
 * Works out the value and rank of one spec from the config's steps and the number of steps bought.
 * Levels and parts are bought in list order, so a count is enough to tell which are owned and
 * which comes next. The value is the base plus all bought steps, and the rank weighs those two
 * shares with separate multipliers.
 */
#include "garage/rules/SpecTrack.hpp"

#include <ranges>

#include "engine/base/ContentError.hpp"
#include "engine/base/Names.hpp"

namespace velorun {

namespace {

// UpgradedValue adds in this order, and the last digits of a float sum can depend on it.
constexpr std::array Rarities{Rarity::Common, Rarity::Rare, Rarity::Epic};

// Content without a store for the spec is an error that names the car, so a SpecTrack always has a
// store.
const UpgradeStore& StoreOf(const CarConfig& car, SpecType spec) {
    const auto store = std::ranges::find(car.UpgradeStores(), spec, &UpgradeStore::SpecType);
    if (store == car.UpgradeStores().end())
        throw ContentError(car.Name, "has no upgrades for " + std::string(EnumName(spec)));
    return *store;
}

float ValueOf(const UpgradeLevel& level) {
    return level.UpgradeValue;
}
float ValueOf(const ImportPart& part) {
    return part.Value;
}

// A forwarding reference, because a filter view cannot be iterated through a const reference.
template <class Steps>
float Sum(Steps&& steps) {
    double sum = 0;
    for (const auto& step : steps) sum += ValueOf(step);
    return float(sum);
}

// The number bought is also the index of the next step: with 2 of 3 bought it is index 2, and with
// 3 of 3 the result is null.
template <class Step>
const Step* At(const std::vector<Step>& steps, int index) {
    return index < int(steps.size()) ? &steps[size_t(index)] : nullptr;
}

auto OpenedBy(int levels) {
    return std::views::filter([levels](const ImportPart& part) { return part.LevelNeeded <= levels; });
}

}  // namespace

// The config is held by reference and must outlive the track. The purchases are held by value, so
// later purchases do not show in this track.
SpecTrack::SpecTrack(const CarConfig& car, const Inventory::Car* record, SpecType spec)
    : _store(StoreOf(car, spec)),
      _bought(record ? record->GetUpgradedSpecs(spec) : Inventory::UpgradesBySpec{spec}),
      _base(car.GetSpecValue(spec)) {}

const UpgradeLevel* SpecTrack::NextLevel() const {
    return At(_store.Levels, Level());
}
const ImportPart* SpecTrack::NextPart(Rarity rarity) const {
    return At(_store.GetPartsByRarity(rarity), _bought.GetByRarity(rarity));
}

float SpecTrack::UpgradedValue() const {
    float value = Sum(_store.Levels | std::views::take(Level()));
    for (const Rarity rarity : Rarities)
        value += Sum(_store.GetPartsByRarity(rarity) | std::views::take(_bought.GetByRarity(rarity)));
    return value;
}

CarSpecs::Spec SpecTrack::Values() const {
    // A default step stands in when everything is bought, so the fields below can be read without
    // a null check.
    const UpgradeLevel next = NextLevel() ? *NextLevel() : UpgradeLevel();
    const float value = _base + UpgradedValue();
    // With a base of 100, steps of 5, 5 and 10 and one bought, the last three numbers are 105, 110
    // and 120.
    CarSpecs::Spec spec{_store.SpecType,           Level(), next.Price, value, value + next.UpgradeValue,
                        _base + Sum(_store.Levels)};
    for (const Rarity rarity : Rarities) {
        const auto& parts = _store.GetPartsByRarity(rarity);
        if (parts.empty()) continue;
        spec.MaxPro += Sum(parts);
        const ImportPart part = NextPart(rarity) ? *NextPart(rarity) : ImportPart();
        // The last two numbers are the parts bought and the parts the current level has opened.
        spec.ImportValues.push_back({rarity, part.Price, part.Value, _bought.GetByRarity(rarity),
                                     int(std::ranges::distance(parts | OpenedBy(Level())))});
    }
    return spec;
}

float SpecTrack::Rank() const {
    return _base * _store.RankMultiplier + UpgradedValue() * _store.UpgradesRankMultiplier;
}

// Assumes everything the stars allow is bought. If levels need 0, 0, 1 and 2 stars, one star opens
// three levels, and then the parts with LevelNeeded up to 3.
float SpecTrack::RankAtStars(int stars) const {
    auto levels =
        _store.Levels | std::views::filter([stars](const UpgradeLevel& level) { return level.StarsNeeded <= stars; });
    float value = Sum(levels);
    for (const Rarity rarity : Rarities)
        value += Sum(_store.GetPartsByRarity(rarity) | OpenedBy(int(std::ranges::distance(levels))));
    return _base * _store.RankMultiplier + value * _store.UpgradesRankMultiplier;
}

}  // namespace velorun
