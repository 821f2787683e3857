/*
 * Starts a race by writing the choice of car, level, place and mode into the shared game manager
 * and then having it reload. Both forms of Start end in Load; the one that takes a name searches
 * the levels first and the places after them, so a level wins over a place of the same name.
 */
#include "drive/RaceShortcut.hpp"

#include "core/config/EnvironmentConfig.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "drive/Driver.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun::RaceShortcut {
namespace {

void Load(const EnvironmentConfig& place, const LevelConfig* level, CarId car, GameplayType mode) {
    const Inject<IGameManager> game;
    game->GameplayType = mode;
    game->SelectedCarId = car;
    // Null for an endless road, which has a place but no level.
    game->SelectedLevelConfig = level;
    game->SelectedEnvironmentConfig = &place;
    // Comes last, so that the reload finds all four selections in place.
    game->ReLoadGame();
}

}  // namespace

void Start(const LevelConfig& level, CarId car, GameplayType mode) {
    // The level must have an environment, as the pointer is followed unchecked.
    Load(*level.Environment, &level, car, mode);
}

void Start(std::string_view name, CarId car) {
    if (const LevelConfig* level = LevelConfig::Find(name)) {
        // A level without a season is raced in Test mode.
        return Start(*level, car, level->Season ? GameplayType::Career : GameplayType::Test);
    }
    for (const auto* place : Assets::Shared().Configs<EnvironmentConfig>("environments")) {
        if (place->Name == name) return Load(*place, nullptr, car, GameplayType::Endless);
    }
    throw DriveError("there is no level or place called " + std::string(name));
}

}  // namespace velorun::RaceShortcut
