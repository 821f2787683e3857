/*
 * Closes a race for the player: waits until the match is decided, shows the failure page or the
 * earnings, and then reports the car to the managers that track progress. A failed race skips the
 * settlement but is still reported. `ShowNow` marks the failure on the car first, because that car
 * is then passed on to the managers.
 */
#include "race/results/GameResultsManager.hpp"

#include "core/analytics/IAnalyticsManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/products/RewardedRaceManager.hpp"
#include "core/social/ISocialManager.hpp"
#include "modes/challenges/IChallengesManager.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "modes/events/ISpecialEventsManager.hpp"
#include "modes/firstrun/IFtueManager.hpp"
#include "modes/goals/IDailyGoalsManager.hpp"
#include "modes/towers/ITowersManager.hpp"
#include "race/car/Car.hpp"
#include "race/duel/IMatchController.hpp"
#include "race/flow/IGameController.hpp"
#include "race/goals/IRaceGoalsController.hpp"
#include "race/hud/GameUI.hpp"
#include "race/level/ICarController.hpp"
#include "race/results/GameResultsView.hpp"
#include "race/results/RaceSettlement.hpp"

namespace velorun {

void GameResultsManager::Show() {
    // By then everyone else who hears of the ending has judged the goals and fixed the places.
    OnceWhen(
        *this, [this] { return _match->IsDecided(); }, [this] { ShowNow(); });
}

void GameResultsManager::ShowNow() {
    Car& car = *_cars->Car();
    car.Failed = _game->Failed();
    auto& view = _ui->AddView<GameResultsView>();
    if (car.Failed) {
        view.ShowFailed(car);
    } else {
        // Reckoned before `Grant`, which records the goals as won: afterwards they would no longer
        // count as new.
        const RaceEarnings earnings = _settlement->Reckon(car);
        view.ShowFinished(earnings);
        _settlement->Grant(car, earnings);
    }
    // Comes after the grant, so the managers hear of a finished race with its coins and XP already
    // paid.
    PublishResults(car);
}

void GameResultsManager::PublishResults(const Car& car) {
    _challenges->HandleRaceResults(car);
    _dailyGoals->HandleRaceResults(car);
    _endlessRaces->HandleRaceResults(car);
    _rewardedRaces->HandleRaceResults(car);
    _multiplayer->HandleRaceResults(car, _cars->MultiplayerOpponentScore());
    _dailyEvents->HandleRaceResults(car, _goals->CompletedGoals());
    _specialEvents->HandleRaceResults(car, _goals->CompletedGoals());
    // The first-run manager is handed no results to judge by, so the mode is checked here on its
    // behalf.
    if (_gameManager->GameplayType == GameplayType::FTUE) _ftue->CompletePlayFtue();
    _towers->HandleRaceResults(car);
    _social->HandleResults(car);
    _analytics->LogGameFinish(car);
}

}  // namespace velorun
