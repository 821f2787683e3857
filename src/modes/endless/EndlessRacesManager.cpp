/*
 * Keeps the player's endless progress: a position in the cycle of goals, the metres driven toward
 * that goal, and a best distance for each road. A finished endless race feeds both the goal and
 * the road's record, and a claim moves the cycle on. Both save first and then signal `_updated`,
 * so listeners read the new state.
 */
#include "modes/endless/EndlessRacesManager.hpp"

#include "core/config/EnvironmentConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/preferences/Entries.hpp"
#include "engine/assets/Assets.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/car/Car.hpp"

namespace velorun {

void EndlessRacesRepository::EnvData::Describe(Archive& archive) {
    archive("Name", Name);
    archive.Count("Best", Best);
}

void EndlessRacesRepository::Describe(Archive& archive) {
    archive.Count("GoalIndex", GoalIndex);
    archive.Count("Meters", Meters);
    archive("Data", Data);
}

void EndlessRacesManager::Initialize() {
    Load();
    _config = &Assets::Shared().Config<EndlessRacesConfig>("EndlessRacesConfig");
    if (_repository.GoalIndex < int(_config->Goals.size())) return;
    // An update has shortened the cycle.
    _repository.GoalIndex = 0;
    Save();
}

void EndlessRacesManager::ClaimReward() {
    if (!IsReadyToClaim()) return;
    // With three goals, index 2 becomes (2 + 1) % 3 = 0, the first again.
    _repository.GoalIndex = (_repository.GoalIndex + 1) % int(_config->Goals.size());
    _repository.Meters = 0;
    Save();
    _updated.Execute();
}

bool EndlessRacesManager::IsUnlocked() const {
    return GetMissingFlags() == 0;
}

int EndlessRacesManager::GetMissingFlags() const {
    // With 30 flags needed, 12 finished leave 18; 40 would give -10, which is raised to the 0 that
    // `IsUnlocked` tests for.
    return std::max(_config->NeededFlags - _career->GetTotalCompletedFlagsCount(), 0);
}

int EndlessRacesManager::GetBestMeters(const EnvironmentConfig& config) const {
    return EntryOrBlank(_repository.Data, &EnvData::Name, config.Name).Best;
}

void EndlessRacesManager::HandleRaceResults(const Car& car) {
    if (_gameManager->GameplayType != GameplayType::Endless) return;
    _repository.Meters = AddToCount(_repository.Meters, car.Meters());
    EnvData& road = EntryToWrite(_repository.Data, &EnvData::Name, _gameManager->SelectedEnvironmentConfig->Name);
    // A claim resets the goal's metres but never this record.
    road.Best = std::max(road.Best, car.Meters());
    Save();
    _updated.Execute();
}

}  // namespace velorun
