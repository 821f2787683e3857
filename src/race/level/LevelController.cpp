/*
 * Builds the track for the selected mode and reports it ready a frame later, which sets off the
 * placing of the cars. It also answers which goals are still open and who the opponents are.
 * Opponents come either as configured or as random cars, which DriversFor turns into drivers with
 * names.
 */
#include "race/level/LevelController.hpp"

#include "core/availability/PlayerNames.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/util/ArrayExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/towers/TowerConfig.hpp"
#include "race/track/EndlessPlatformSpawn.hpp"
#include "race/track/Level.hpp"

namespace velorun {
namespace {

constexpr int RewardedRaceOpponents = 3;

}  // namespace

void LevelController::Initialize() {
    Node& track = _root->AddChild("track");
    Assets& assets = Assets::Shared();
    if (const LevelConfig* level = Config()) {
        track.Add<Level>(*assets.Load<TrackFile>(level->AssetName));
    } else {
        track.Add<EndlessPlatformSpawn>(
            *assets.Load<TrackFile>(_game->SelectedEnvironmentConfig->Name + " Endless Roads"));
    }
    // The signal waits for the next frame, after the track's component has been added.
    OnNextFrame(*this, [this] { _isLevelReady.Set(true); });
}

const LevelConfig* LevelController::Config() const {
    return _game->GameplayType == GameplayType::Endless ? nullptr : _game->SelectedLevelConfig;
}

const std::vector<Flag>& LevelController::Flags() const {
    // The method returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<Flag> none;
    const SeasonLevel* entry = Config() ? Config()->AsSeasonLevel() : nullptr;
    return entry ? entry->Flags : none;
}

std::vector<const Flag*> LevelController::GetNotCompletedFlags() const {
    std::vector<const Flag*> open;
    for (const Flag& flag : Flags()) {
        // Points into the configuration's own list, so the pointers hold only as long as it does.
        if (!_career->IsFlagCompleted(*Config(), flag)) open.push_back(&flag);
    }
    return open;
}

std::vector<PlayerData> LevelController::GetGenericOpponents() const {
    switch (_game->GameplayType) {
        case GameplayType::Career: {
            // A career race needs a season level here; unlike in Flags, there is no fallback for
            // null.
            const SeasonLevel& entry = *Config()->AsSeasonLevel();
            return GetOpponents(entry.OpponentsData, entry.AvailableCars, entry.AvailableCarRarities);
        }
        case GameplayType::Event:
        case GameplayType::SpecialEvent: {
            const EventConfig& event = *RacedEvent(*_game);
            return GetOpponents(event.OpponentsData, event.AvailableCars, event.AvailableCarRarities);
        }
        case GameplayType::Tower: return DriversFor(_game->TowerConfig->SelectedStage->Cars);
        // No named drivers, and three random ones from cars of any rarity.
        case GameplayType::RewardedRace: return GetOpponents({{}, true, RewardedRaceOpponents}, {}, {});
        // Other modes, the endless one among them, have no generic opponents.
        default: return {};
    }
}

std::vector<PlayerData> LevelController::GetOpponents(const OpponentsData& data, std::vector<CarId> cars,
                                                      const std::vector<Rarity>& rarities) const {
    // Configured opponents win over random ones. Without either, the empty list goes back and the
    // race has none.
    if (!data.Opponents.empty() || !data.GenerateRandom) return data.Opponents;
    // A given list of cars is used as it is, and the rarities matter only without one. With no
    // rarities named, every car of the garage's lists may be drawn. `cars` is passed by value
    // because it is filled here.
    if (cars.empty()) {
        for (const Rarity rarity : EnumValues<Rarity>()) {
            if (!rarities.empty() && std::ranges::count(rarities, rarity) == 0) continue;
            for (const CarConfig* car : _garage->CarsByRarity().at(rarity)) cars.push_back(car->Id);
        }
    }
    return DriversFor(ArrayExtensions::RandomElements(cars, data.Count));
}

// Gives each car one driver, in the same order. The names are asked for in one call, so that no
// two drivers of a race share one.
std::vector<PlayerData> LevelController::DriversFor(const std::vector<CarId>& cars) {
    const auto names = PlayerNames::GetRandomUniqueNames(static_cast<int>(cars.size()));
    std::vector<PlayerData> drivers(cars.size());
    for (size_t i = 0; i < cars.size(); ++i) {
        drivers[i].Name = names[i];
        drivers[i].CarId = cars[i];
        drivers[i].RandomColor = true;
    }
    return drivers;
}

}  // namespace velorun
