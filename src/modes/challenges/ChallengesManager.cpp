/*
 * Keeps the lifetime counters and pays out the tiers that they reach. Garage events and race
 * results add to a counter, while levels and career totals overwrite theirs. The current goal,
 * readiness and completion are not stored but worked out on each call from the value, the number
 * of claimed tiers and the configs. Counting does not need the configs, but nothing can be claimed
 * before they are loaded.
 */
#include "modes/challenges/ChallengesManager.hpp"

#include "core/flow/IGameManager.hpp"
#include "core/preferences/Entries.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/assets/Assets.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/xp/IXpManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/car/Car.hpp"

namespace velorun {

void ChallengesManager::Initialize() {
    Load();
    OnNextFrame(*this, [this] {
        _configs = Assets::Shared().Configs<ChallengeConfig>("config/challenges");
        // Set after the list is filled, so that whoever reacts to the flag finds the challenges
        // there.
        _areConfigsReady.Set(true);
    });

    const auto count = [this](const auto& event, ChallengeType type) {
        // The inner lambda copies the type because it outlives this call.
        event.Subscribe(*this, [this, type] { AddChallengeValue(type, 1); });
    };
    count(_garage->OnCarUnlocked(), ChallengeType::UnlockCars);
    count(_garage->OnCarStarUp(), ChallengeType::StarUpCars);
    count(_garage->OnCarUpgrade(), ChallengeType::Upgrades);
    count(_garage->OnCarImportPart(), ChallengeType::ImportParts);

    _garage->Level().Subscribe(*this, [this](int level) { CopyLevel(ChallengeType::GarageLevel, level); });
    _xp->LevelUp().Subscribe(*this, [this] { CopyLevel(ChallengeType::ExperienceLevel, _xp->Level()); });
    _gameManager->OnGameUnloaded.Subscribe(*this, [this] { CopyCareerCounters(); });
    // Covers the time until a game is first unloaded.
    CopyCareerCounters();
}

// All changes to a counter go through here. The reference points into the repository, so use it at
// once and do not keep it across another call, which may add an entry.
ChallengesRepository::Challenge& ChallengesManager::Touch(ChallengeType type) {
    return EntryToWrite(_repository.Challenges, &Challenge::Type, type);
}

void ChallengesManager::CopyLevel(ChallengeType type, int level) {
    // Overwrites instead of adding, so hearing of the same level twice does no harm.
    Touch(type).Value = level;
    Save();
}

// Does not save by itself: both totals are taken from the career again at each start.
void ChallengesManager::CopyCareerCounters() {
    Touch(ChallengeType::CareerFlags).Value = _career->GetTotalCompletedFlagsCount();
    Touch(ChallengeType::CareerSeasons).Value = _career->GetCompletedSeasonsCount();
}

const ChallengeConfig* ChallengesManager::GetChallenge(ChallengeType type) const {
    const auto config = std::ranges::find(_configs, type, &ChallengeConfig::Type);
    return config == _configs.end() ? nullptr : *config;
}

const ChallengesRepository::Challenge& ChallengesManager::GetChallengeData(ChallengeType type) const {
    return EntryOrBlank(_repository.Challenges, &Challenge::Type, type);
}

int ChallengesManager::GetCountOfChallengesReadyToClaim() const {
    return int(std::ranges::count_if(
        _configs, [this](const ChallengeConfig* config) { return IsChallengeReadyToClaim(config->Type); }));
}

const ChallengeGoal* ChallengesManager::GetChallengeGoal(ChallengeType type) const {
    const ChallengeConfig* config = GetChallenge(type);
    // The number of claimed tiers is also the index of the next. With three tiers, two claimed
    // gives index 2, the last one, and three claimed is past the end and gives null.
    const auto tier = size_t(GetChallengeCollectedCount(type));
    return config && tier < config->Goals.size() ? &config->Goals[tier] : nullptr;
}

bool ChallengesManager::IsChallengeReadyToClaim(ChallengeType type) const {
    const ChallengeGoal* goal = GetChallengeGoal(type);
    return goal && GetChallengeValue(type) >= goal->Target;
}

bool ChallengesManager::IsChallengeCompleted(ChallengeType type) const {
    // A counter without a config has no goal either, so the config has to be checked for it not to
    // pass as completed.
    return GetChallenge(type) && !GetChallengeGoal(type);
}

void ChallengesManager::ClaimChallengeReward(ChallengeType type) {
    if (!IsChallengeReadyToClaim(type)) return;
    // Reads the goal before the increment below, after which the same call would return the next
    // tier or null.
    _rewards->Reward({Currency{CurrencyType::Token, GetChallengeGoal(type)->Tokens}});
    // The value is kept, so with targets of 100 and 200 a value of 250 allows two claims in a row.
    ++Touch(type).CollectedGoals;
    Save();
    _updated.Execute();
}

void ChallengesManager::AddChallengeValue(ChallengeType type, int value) {
    Challenge& challenge = Touch(type);
    challenge.Value = AddToCount(challenge.Value, value);
    Save();
    _updated.Execute();
}

void ChallengesManager::HandleRaceResults(const Car& car) {
    AddChallengeValue(ChallengeType::Spins, car.Spins.Value());
    AddChallengeValue(ChallengeType::PerfectNitros, car.PerfectNitros.Value());
    AddChallengeValue(ChallengeType::Shockwaves, car.Shockwaves.Value());
    AddChallengeValue(ChallengeType::DriveMeters, car.Meters());
    AddChallengeValue(ChallengeType::AirTime, int(car.AirTime.Value()));
    // A failed race still adds what the car did on the way, but none of the finishing counters.
    if (car.Failed) return;

    const GameplayType mode = _gameManager->GameplayType;
    const bool won = car.Position == 1;
    AddChallengeValue(ChallengeType::FinishRaces, 1);
    if (won) AddChallengeValue(ChallengeType::FinishFirstInRaces, 1);
    if (mode == GameplayType::Event) AddChallengeValue(ChallengeType::EventRaces, 1);
    // A career race counts here only when won, an event race above at any place. A won career race
    // therefore adds to three finishing counters.
    if (mode == GameplayType::Career && won) AddChallengeValue(ChallengeType::WinCareerRaces, 1);
}

}  // namespace velorun
