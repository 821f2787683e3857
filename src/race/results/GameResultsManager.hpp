/*
 * Brings together the race's side, which supplies the car, goals and earnings, and the progress
 * managers that are told afterwards. `Show` only sets up a wait, and `ShowNow` does the work when
 * the match is decided.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/results/IGameResultsManager.hpp"

namespace velorun {

class Car;
class GameUI;
class IAnalyticsManager;
class ICarController;
class IChallengesManager;
class IDailyEventsManager;
class IDailyGoalsManager;
class IEndlessRacesManager;
class IFtueManager;
class IGameController;
class IGameManager;
class IMatchController;
class IMultiplayerManager;
class IRaceGoalsController;
class IRewardedRaceManager;
class ISocialManager;
class ISpecialEventsManager;
class ITowersManager;
class RaceSettlement;

/// Shows a race's results, settles it, and tells everyone who keeps track of the player's progress.
class GameResultsManager final : public IGameResultsManager, public Service {
public:
    void Show() override;

private:
    // Must run once per race: a second call would grant the earnings and publish the race again.
    void ShowNow();
    /// Each of them decides for itself whether the race concerns it.
    void PublishResults(const Car& car);

    Inject<GameUI> _ui;
    Inject<ICarController> _cars;
    Inject<IGameController> _game;
    Inject<IMatchController> _match;
    // Gives the mode, which decides whether `_ftue` is told.
    Inject<IGameManager> _gameManager;
    Inject<IRaceGoalsController> _goals;
    // Used for finished races only; a failed one earns nothing here.
    Inject<RaceSettlement> _settlement;

    // From here on, the managers that `PublishResults` tells.
    Inject<IChallengesManager> _challenges;
    Inject<IDailyGoalsManager> _dailyGoals;
    Inject<IEndlessRacesManager> _endlessRaces;
    Inject<IRewardedRaceManager> _rewardedRaces;
    Inject<IMultiplayerManager> _multiplayer;
    Inject<IDailyEventsManager> _dailyEvents;
    Inject<ISpecialEventsManager> _specialEvents;
    Inject<IFtueManager> _ftue;
    Inject<ITowersManager> _towers;
    Inject<ISocialManager> _social;
    Inject<IAnalyticsManager> _analytics;
};

}  // namespace velorun
