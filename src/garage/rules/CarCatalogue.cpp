/*
 * Loads the car configs and answers questions about cars and their paint. LoadCatalogue copies the
 * assets, indexes the copies and then announces that they are ready; the lookups rely on those
 * lists. Paint is kept in the inventory, with defaults coming from the car's config or the shared
 * colours.
 */
#include "garage/rules/CarCatalogue.hpp"

#include "core/config/ChapterConfig.hpp"
#include "engine/assets/Assets.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

void CarCatalogue::LoadCatalogue() {
    // Gives each rarity an entry, so that one without cars still appears in the map with an empty
    // list.
    for (const Rarity rarity : EnumValues<Rarity>()) _carsByRarity[rarity] = {};
    for (const CarConfig* asset : Assets::Shared().Configs<CarConfig>("car_configs")) {
        // The copy can take a computed MaxRank without altering the asset. Growing a deque at its
        // end leaves its elements in place, so the pointers stored below stay valid.
        CarConfig& car = _copies.emplace_back(*asset);
        car.MaxRank = GetStarMaxRank(car, int(car.Stars.size()));
        _cars.push_back(&car);
        _carsByRarity[car.Rarity].push_back(&car);
        _inventory->CheckForFuelRefill(car.Id);
    }
    // Sorts from the lowest maximum rank up; cars of equal rank keep their loading order.
    for (auto& [rarity, cars] : _carsByRarity) std::ranges::stable_sort(cars, {}, &CarConfig::MaxRank);
    // Set last, so that whoever reacts to it finds the lists complete and sorted.
    _ready.Set(true);
}

// An unknown id throws, so callers get a reference that needs no null check.
const CarConfig& CarCatalogue::GetConfig(CarId id) const {
    for (const CarConfig* car : _cars) {
        if (car->Id == id) return *car;
    }
    throw ContentError("config/car_configs", "there is no " + std::string(EnumName(id)));
}

const Inventory::Car* CarCatalogue::GetCarData(CarId id) const {
    return _inventory->GetCarData(id);
}

std::vector<CarId> CarCatalogue::GetAvailableCarsInChapter(const ChapterConfig& chapter) const {
    std::vector<CarId> cars;
    for (const SeasonConfig* season : chapter.NotNullSeasons()) {
        for (const SeasonLevel& level : season->Rewards) {
            const auto [id, amount] = level.BlueprintReward;
            // Levels without blueprints are skipped, and a car rewarded twice is listed once, at
            // its first appearance.
            if (amount > 0 && std::ranges::find(cars, id) == cars.end()) cars.push_back(id);
        }
    }
    return cars;
}

void CarCatalogue::SetColor(CarId id, CarPartId part, Color color) {
    _inventory->SetColor(id, part, color);
}

Color CarCatalogue::GetColor(CarId id, CarPartId part) const {
    const Inventory::Car* car = GetCarData(id);
    // No saved car, no saved paint and an unpainted part all give Clear.
    if (!car || !car->PartColors) return Color::Clear;
    const auto painted = std::ranges::find(*car->PartColors, part, &Inventory::PartColor::Part);
    return painted == car->PartColors->end() ? Color::Clear : painted->Color.Value;
}

Color CarCatalogue::GetDefaultColor(CarId id, CarPartId part) const {
    const auto& parts = GetConfig(id).CarColorConfig.PartsColors;
    const auto row = std::ranges::find(parts, part, &CarPartColor::Id);
    // A car's own default counts just when its row is flagged as an override; otherwise the shared
    // default for the part applies.
    return row != parts.end() && row->OverrideDefaultColor ? row->DefaultColor : _colors->GetCarPartDefaultColor(part);
}

}  // namespace velorun
