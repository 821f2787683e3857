/*
 * Keeps the player's place in each tower, saves it, and hands out the rewards. Reads go through
 * DataOf, which fits the saved record to the tower's present height, and changes go through Store,
 * which saves before it tells the listeners. HandleRaceResults marks the current stage as won, and
 * Claim then pays its reward and moves up one stage, or marks the top one as collected.
 */
#include "modes/towers/TowersManager.hpp"

#include <cstdlib>

#include "core/flow/IGameManager.hpp"
#include "core/preferences/Entries.hpp"
#include "core/products/IPendingRewards.hpp"
#include "engine/assets/Assets.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "race/car/Car.hpp"
#include "store/rewards/RewardsPopup.hpp"

namespace velorun {

void TowersRepository::TowerData::Describe(Archive& archive) {
    archive("Id", Id);
    archive.Count("CurrentStageIndex", CurrentStageIndex);
    archive("Completed", Completed);
    archive("Collected", Collected);
}

void TowersManager::Initialize() {
    Load();
    // The list of towers stays empty until the next frame.
    OnNextFrame(*this, [this] { _towers = Assets::Shared().Configs<TowerConfig>("tower_configs"); });
}

TowersRepository::TowerData TowersManager::DataOf(const TowerConfig& tower) const {
    TowerData data = EntryOrBlank(_repository.Towers, &TowerData::Id, tower.Id());
    // A blank entry has no id yet, and Store needs one to find the record.
    data.Id = tower.Id();
    // An update may have made the tower lower, or built on top of one that was finished.
    if (data.CurrentStageIndex > tower.LastStageIndex()) return {data.Id, tower.LastStageIndex(), true, true};
    // A top stage 3, collected, in a tower that now ends at 5 becomes stage 4, neither won nor
    // collected.
    if (data.Collected && data.CurrentStageIndex < tower.LastStageIndex()) return {data.Id, data.CurrentStageIndex + 1};
    return data;
}

void TowersManager::Store(const TowerData& data) {
    EntryToWrite(_repository.Towers, &TowerData::Id, data.Id) = data;
    Save();
    _updated.Execute();
}

bool TowersManager::IsUnlocked(const TowerConfig& tower) const {
    const auto place = std::ranges::find(_towers, &tower);
    // For the first tower the range is empty, so it is open. A tower outside the list is open too.
    return place == _towers.end() ||
           std::all_of(_towers.begin(), place, [this](const TowerConfig* before) { return IsTowerCompleted(*before); });
}

bool TowersManager::IsTowerCompleted(const TowerConfig& tower) const {
    return GetCurrentStageIndex(tower) == tower.LastStageIndex();
}

std::pair<RaceCondition, int> TowersManager::GetCurrentRaceCondition(const TowerConfig::Stage& stage,
                                                                     std::optional<CarId> car) const {
    const int rank = _garage->GetRank(car.value_or(_gameManager->SelectedCarId));
    int strongest = 0;
    for (const CarId opponent : stage.Cars) strongest = std::max(strongest, _garage->GetStarMaxRank(opponent, 0));
    // Rank 120 against a strongest opponent of 150 gives a difference of 30.
    return {ConditionOf(rank, strongest), std::abs(rank - strongest)};
}

void TowersManager::Claim(const TowerConfig& tower) {
    TowerData data = DataOf(tower);
    if (!data.Completed || data.Collected) return;

    // Set before Store, whose listeners check Claiming() to hold back their refresh.
    _claiming = true;
    // The reward is taken while the stage is still the current one, and is owed before the stage
    // is recorded as collected.
    const auto debt = _pendingRewards->Owe({GetCurrentStage(tower).GetReward()});
    _pendingRewards->Show(debt);
    const auto wasShown = [this, debt] {
        return _pendingRewards->Owed(debt).empty() && !_popups->GetPopup<RewardsPopup>();
    };
    OnceWhen(*this, wasShown, [this] { _claiming = false; });

    data.Collected = true;
    // Below the top, the new record starts the next stage with both flags false.
    Store(IsTowerCompleted(tower) ? data : TowerData{data.Id, data.CurrentStageIndex + 1});
}

void TowersManager::HandleRaceResults(const Car& car) {
    if (_gameManager->GameplayType != GameplayType::Tower || car.Failed || car.Position != 1) return;
    TowerData data = DataOf(*_gameManager->TowerConfig);
    data.Completed = true;
    // Collected is kept, so winning a finished top stage again gives nothing more to claim.
    Store(data);
}

}  // namespace velorun
