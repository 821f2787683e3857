/*
 * Counts what the player does towards the day's goals, pays the completed ones and starts over at
 * midnight. Garage and store events and race results go through AddGoalValue, which makes a due
 * reset, adds, saves and announces. Claim pays a goal and then tries the combo. Progress lives in
 * the repository and targets in the config, which Initialize must set before goals are queried.
 */
#include "modes/goals/DailyGoalsManager.hpp"

#include "core/clock/ITimeService.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/preferences/Entries.hpp"
#include "core/products/IPendingRewards.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/assets/Assets.hpp"
#include "garage/IGarageManager.hpp"
#include "race/car/Car.hpp"
#include "store/IStoreManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/rise/IRiseStoreHandler.hpp"

namespace velorun {

void DailyGoalsRepository::Data::Describe(Archive& archive) {
    archive("Goal", Goal);
    archive.Count("CompletedCount", CompletedCount);
    archive("Collected", Collected);
}

void DailyGoalsRepository::Describe(Archive& archive) {
    archive("ResetTime", ResetTime);
    archive("ComboCollected", ComboCollected);
    archive("Goals", Goals);
}

void DailyGoalsManager::Initialize() {
    Load();
    _config = &Assets::Shared().Config<DailyGoalsConfig>("DailyGoalsConfig");
    _timeService->TimeSet().WhenTrue(*this, [this] { CheckForReset(); });
    _garage->OnCarUpgrade().Subscribe(*this, [this] { AddGoalValue(DailyGoal::UpgradeCars, 1); });
    _garage->OnCarImportPart().Subscribe(*this, [this] { AddGoalValue(DailyGoal::ApplyImportPart, 1); });
    _store->RiseStoreHandler().OnPurchased().Subscribe(*this,
                                                       [this] { AddGoalValue(DailyGoal::PurchaseAtRiseStore, 1); });
    // A pack counts by its Amount, so one with an Amount of 3 adds 3.
    _store->CardPackStoreHandler().OnOpenPack().Subscribe(
        *this, [this](const Pack& pack) { AddGoalValue(DailyGoal::ClaimCardPackFromShop, pack.Amount); });
}

const DailyGoalsRepository::Data& DailyGoalsManager::DataOf(DailyGoal goal) const {
    // A kind not yet counted today has no entry and reads as blank: nothing done, nothing
    // collected.
    return EntryOrBlank(_repository.Goals, &Data::Goal, goal);
}

void DailyGoalsManager::Commit() {
    Save();
    _updated.Execute();
}

const DailyGoalData* DailyGoalsManager::GetGoal(DailyGoal goal) const {
    const auto found = std::ranges::find(_config->Goals, goal, &DailyGoalData::Goal);
    return found == _config->Goals.end() ? nullptr : &*found;
}

Product DailyGoalsManager::GetComboReward() const {
    // Asked on each call, so the reward turns from blueprints to tokens as soon as the car needs
    // no more.
    if (_garage->IsCarBlueprintsMaxed(_config->ComboRewardCar))
        return Currency{CurrencyType::Token, _config->TokensAfter};
    return Blueprint{_config->ComboRewardCar, _config->BlueprintCount};
}

int DailyGoalsManager::GetCompletedGoalsCount() const {
    // Goes through the configured goals, so progress saved for a kind no longer listed does not
    // help the combo.
    return int(std::ranges::count_if(GetGoals(), [this](const DailyGoalData& data) { return IsCompleted(data.Goal); }));
}

int DailyGoalsManager::GetLeftCountToCompleteCombo() const {
    // With a combo of 3 and 5 goals completed, 3 - 5 = -2 becomes 0.
    return std::max(_config->ComboCount - GetCompletedGoalsCount(), 0);
}

bool DailyGoalsManager::IsCompleted(DailyGoal goal) const {
    const DailyGoalData* data = GetGoal(goal);
    // At least 1 is asked for, so a goal with a count of 0 is not complete before anything was
    // done.
    return data && GetGoalCompletedCount(goal) >= std::max(data->Count, 1);
}

DateTime DailyGoalsManager::GetResetDateTime() {
    CheckForReset();
    return _repository.ResetTime.Value;
}

void DailyGoalsManager::CheckForReset() {
    // Until the time is set there is no day to compare with, so nothing is reset.
    if (!_timeService->TimeSet().Value()) return;
    const DateTime now = _timeService->Time();
    const DateTime nextMidnight = now.Date().AddDays(1);
    // After a clock that ran ahead, the day counted so far ends at the next midnight.
    const DateTime due = _timeService->BoundedDue(_repository.ResetTime.Value, nextMidnight - now);
    // At 18:00 the bound is 6 hours, so a reset stored two days ahead moves to the coming
    // midnight. The day's progress stays, so this saves without announcing.
    if (due < _repository.ResetTime.Value) {
        _repository.ResetTime = due;
        Save();
    }
    if (!_timeService->ItsTime(_repository.ResetTime.Value)) return;
    // Clears counts, collected flags and the combo flag together. A goal completed but not claimed
    // by now loses its reward.
    _repository = {};
    // Set after the wipe, which clears it as well. It is taken from the present day, not from the
    // old reset, so several missed days need one reset.
    _repository.ResetTime = nextMidnight;
    Commit();
}

void DailyGoalsManager::AddGoalValue(DailyGoal goal, int value) {
    // First, so that what is done after midnight counts for the new day.
    CheckForReset();
    Data& data = EntryToWrite(_repository.Goals, &Data::Goal, goal);
    data.CompletedCount = AddToCount(data.CompletedCount, value);
    Commit();
}

void DailyGoalsManager::HandleRaceResults(const Car& car) {
    const GameplayType mode = _gameManager->GameplayType;
    // An endless race has no other way to end than failing.
    if (mode == GameplayType::Endless) AddGoalValue(DailyGoal::PlayEndlessRace, 1);
    // A failed race counts for nothing further. A finished tower race goes on to count twice, as
    // PlayAnyRace and as WinCarTowersRace.
    if (car.Failed) return;
    AddGoalValue(DailyGoal::PlayAnyRace, 1);
    if (mode == GameplayType::Event) AddGoalValue(DailyGoal::PlayDailyEvents, 1);
    if (mode == GameplayType::Tower) AddGoalValue(DailyGoal::WinCarTowersRace, 1);
    if (mode == GameplayType::Multiplayer) AddGoalValue(DailyGoal::WinMultiplayerRace, 1);
}

void DailyGoalsManager::Claim(DailyGoal goal) {
    // A completed goal is among the configured ones, which is why GetGoal can be dereferenced
    // below.
    if (!IsCompleted(goal) || IsCollected(goal)) return;
    // Marked before paying, so that another Claim during the payout would stop at the check above.
    EntryToWrite(_repository.Goals, &Data::Goal, goal).Collected = true;
    _rewards->Reward({Currency{CurrencyType::Token, GetGoal(goal)->TokenReward}});
    // Before Commit, so that listeners see the goal and the combo change in one update.
    ClaimCombo();
    Commit();
}

void DailyGoalsManager::ClaimCombo() {
    // The flag is exchanged only once the combo is complete, since || stops at the first true
    // side. Completed goals count even unclaimed: with a combo of 3 and three completed, the first
    // claim pays it.
    if (!IsComboCompleted() || std::exchange(_repository.ComboCollected, true)) return;
    _pendingRewards->Give({GetComboReward()});
    Save();
}

}  // namespace velorun
