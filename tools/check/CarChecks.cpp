/*
 * Holds each car's config against the rules of the garage, and then the garage's own levels.
 * CheckCars first counts the cars per id, then sends each loaded one through CheckCar, which ends
 * in CheckUpgrades for its upgrade stores. The managers come by injection, so the game must have
 * started. A broken rule becomes a finding and the checks go on, so a later step cannot count on
 * an earlier rule having held.
 */
#include <fmt/format.h>

#include "check/ContentCheck.hpp"
#include "core/config/GameConfig.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"
#include "garage/IGarageManager.hpp"
#include "race/car/CarShape.hpp"

namespace velorun {
namespace {

// The message in CheckCars spells this number out, so the two change together.
constexpr size_t FewestFirstCars = 3;

void CheckUpgrades(Findings& findings, const CarConfig& car, const std::string& file) {
    for (const SpecType spec : EnumValues<SpecType>()) {
        // Counting catches a missing store and a doubled one alike.
        findings.Require(std::ranges::count(car.UpgradeStores(), spec, &UpgradeStore::SpecType) == 1, file,
                         "UpgradeStores", fmt::format("needs exactly one for {}", EnumName(spec)));
    }
    for (const UpgradeStore& store : car.UpgradeStores()) {
        const std::string key = fmt::format("{} upgrades", EnumName(store.SpecType));
        findings.Require(!store.Levels.empty(), file, key, "have no level");
        // Equal neighbours pass: 1, 1, 2 stars are in order, 1, 3, 2 are not.
        findings.Require(std::ranges::is_sorted(store.Levels, {}, &UpgradeLevel::StarsNeeded), file, key,
                         "a later level needs fewer stars than an earlier one");
        for (const UpgradeLevel& level : store.Levels) {
            // A car with five entries in Stars takes a level that needs 5 stars, but not one that
            // needs 6.
            findings.Require(level.StarsNeeded <= std::ssize(car.Stars), file, key,
                             "needs more stars than the car has");
        }
        for (const Rarity rarity : EnumValues<Rarity>()) {
            for (const ImportPart& part : store.GetPartsByRarity(rarity)) {
                findings.Require(part.LevelNeeded <= std::ssize(store.Levels), file, key,
                                 "a part needs more levels than there are");
            }
        }
    }
}

void CheckCar(Findings& findings, const CarConfig& car) {
    const std::string file = fmt::format("config/car_configs/{}.json", EnumName(car.Id));
    findings.Require(!car.Stars.empty(), file, "Stars", "is empty");
    // An empty list counts as sorted, so it has to be refused separately.
    findings.Require(!car.Gears.empty() && std::ranges::is_sorted(car.Gears, {}, &CarConfig::Gear::Speed), file,
                     "Gears", "must rise");
    for (const NitroId kind : EnumValues<NitroId>()) {
        if (kind == NitroId::None) continue;
        findings.Require(std::ranges::count(car.NitroLevels(), kind, &NitroConfig::NitroLevel::Id) == 1, file,
                         "NitroConfig", fmt::format("needs exactly one {} level", EnumName(kind)));
    }
    // A row is matched by rarity and star count, not by car, so cars that agree in both share one
    // row.
    const auto fits = [&](const CarFuelAdReduceTime& row) {
        return row.Rarity == car.Rarity && row.Stars == std::ssize(car.Stars);
    };
    findings.Require(std::ranges::any_of(Inject<const GameConfig>()->CarFuelAdReduceTimes, fits),
                     "config/GameConfig.json", "CarFuelAdReduceTimes",
                     fmt::format("has no row for {}", EnumName(car.Id)));
    for (const auto& icon : car.CarIconReferences) {
        findings.Require(Assets::Shared().Has(icon.SpriteReference, Assets::Pictures), file, "CarIconReferences",
                         "there is no " + icon.SpriteReference);
    }
    // The shape is built only to be dropped: a ContentError from it becomes a finding, and
    // CheckUpgrades still runs.
    findings.Attempt([&] { CarShape{car.Id}; });
    CheckUpgrades(findings, car, file);
}

void CheckCars(Findings& findings) {
    const Inject<IGarageManager> garage;
    for (const CarId id : EnumValues<CarId>()) {
        findings.Require(std::ranges::count(garage->Cars(), id, &CarConfig::Id) == 1, "config/car_configs",
                         EnumName(id), "needs exactly one file");
    }
    for (const CarConfig* car : garage->Cars()) CheckCar(findings, *car);

    const std::string_view file = "config/GarageConfig.json";
    const auto& levels = garage->GetGarageLevels();
    // The test for an empty list comes first, since front() needs an element.
    findings.Require(!levels.empty() && levels.front().Cars.size() >= FewestFirstCars, file, "Levels",
                     "the first must offer at least three cars");
    findings.Require(std::ranges::is_sorted(levels, {}, &GarageLevel::PointsNeeded), file, "PointsNeeded", "must rise");
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string key = fmt::format("Levels[{}]", i);
        // Level counts from one while the key counts from zero: Levels[0] must say 1, Levels[4]
        // must say 5.
        findings.Require(levels[i].Level == int(i) + 1, file, key, "its Level is not its place in the list");
        findings.Require(i == 0 || levels[i].RewardPack.Amount > 0, file, key, "has no RewardPack");
    }
}

const ContentCheck Cars(CheckCars);

}  // namespace
}  // namespace velorun
