/*
 * Reports the counters of the player's car as they change, and judges the open goals when the race
 * finishes. Initialize sets up both halves: counters are watched once the car is ready, and the
 * finish runs CheckFlag over OpenGoals and keeps the goals that were met. GetValue supplies the
 * figure behind most of those verdicts, so shown progress and judgement agree.
 */
#include "race/goals/RaceGoalsController.hpp"

#include "core/flow/IGameManager.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/events/EventConfig.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/level/ICarController.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {

void RaceGoalsController::Initialize() {
    _cars->CarReady().Subscribe(*this, [this] { Watch(*_cars->Car()); });
    _race->Finished().Subscribe(*this, [this] {
        for (const Flag* flag : OpenGoals()) {
            if (CheckFlag(*flag)) _completedGoals.push_back(flag);
        }
    });
}

// In a career race these are the level's goals still to be met. Otherwise they are the flags of
// all the event's missions in one flat list, which is empty when no event is being raced.
std::vector<const Flag*> RaceGoalsController::OpenGoals() const {
    if (_game->GameplayType == GameplayType::Career) return _level->GetNotCompletedFlags();
    std::vector<const Flag*> goals;
    if (const EventConfig* event = RacedEvent(*_game)) {
        // Both loops go by reference because the addresses are kept; a copy would leave pointers
        // to a dead local.
        for (const EventMission& mission : event->Missions) {
            for (const Flag& flag : mission.Flags) goals.push_back(&flag);
        }
    }
    return goals;
}

void RaceGoalsController::Watch(Car& car) {
    const auto report = [this](RaceGoal goal, const auto& counter) {
        counter.SubscribeToChanges(*this, [this, goal](double value) { _goalUpdated.Execute({goal, value}); });
    };
    report(RaceGoal::PerformSpin, car.Spins);
    report(RaceGoal::AirTime, car.AirTime);
    report(RaceGoal::NitroTime, car.NitroTime);
    report(RaceGoal::PerfectNitro, car.PerfectNitros);
    report(RaceGoal::ShockWaves, car.Shockwaves);
    report(RaceGoal::NitroBottles, car.NitroBottles);
    report(RaceGoal::Coins, _race->CollectedCoinsAmount());
    car.JumpRecorded.Subscribe(*this, [this, &car](int spins) {
        // Only an entry that reads exactly 1 is reported, so a number of spins whose entry has
        // grown past 1 sends no further update. The entry has to exist by the time JumpRecorded
        // fires.
        if (car.SpinsHistory.Value().at(spins) == 1)
            _goalUpdated.Execute({RaceGoal::PerformSpinInOneJump, double(spins)});
    });
}

double RaceGoalsController::GetValue(const Flag& flag) const {
    const Car* car = _cars->Car();
    if (!car) return 0;
    switch (flag.Goal) {
        case RaceGoal::WinTheRace:
        case RaceGoal::FinishInPosition: return car->Position;
        case RaceGoal::NitroTime: return car->NitroTime.Value();
        case RaceGoal::ShockWaves: return car->Shockwaves.Value();
        case RaceGoal::PerfectNitro: return car->PerfectNitros.Value();
        case RaceGoal::PerformSpin: return car->Spins.Value();
        // Rounded before the division, so 61234.6 gives 61.235.
        case RaceGoal::BeatRaceTime: return std::round(car->RacingTime) / 1000;
        case RaceGoal::NitroBottles: return car->NitroBottles.Value();
        case RaceGoal::Coins: return _race->CollectedCoinsAmount().Value();
        case RaceGoal::UseCarWithStars: return _garage->GetStars(car->Config().Id);
        case RaceGoal::UseRarityCar: return static_cast<int>(_garage->GetRarity(car->Config().Id));
        case RaceGoal::AirTime: return car->AirTime.Value();
        case RaceGoal::PerformSpinInOneJump: {
            const auto& jumps = car->SpinsHistory.Value();
            // Any jump with at least the wanted spins counts, and the wanted number itself is
            // returned. For a goal of 2, a jump of 3 gives 2, which passes the >= in CheckFlag;
            // jumps of 1 alone give 0.
            return jumps.lower_bound(flag.Value) != jumps.end() ? flag.Value : 0;
        }
        // These goals have no figure to show; CheckFlag decides them without GetValue.
        case RaceGoal::FinishTheRace:
        case RaceGoal::WinWithCar: break;
    }
    return 0;
}

// Needs the car to exist, unlike GetValue, which answers 0 without one.
bool RaceGoalsController::CheckFlag(const Flag& flag) const {
    const Car& car = *_cars->Car();
    switch (flag.Goal) {
        case RaceGoal::FinishTheRace: return car.RacingTime > 1;
        case RaceGoal::WinTheRace: return car.Position == 1;
        case RaceGoal::WinWithCar: return car.Position == 1 && flag.Car && flag.Car->Id == car.Config().Id;
        // Lower is better here: second place meets a goal of 3.
        case RaceGoal::FinishInPosition:
        case RaceGoal::BeatRaceTime: return GetValue(flag) <= flag.Value;
        // The rarity has to match exactly, so a higher one does not count.
        case RaceGoal::UseRarityCar: return GetValue(flag) == flag.Value;
        default: return GetValue(flag) >= flag.Value;
    }
}

}  // namespace velorun
