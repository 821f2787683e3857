#pragma once

#include "engine/inject/Inject.hpp"
#include "race/results/IGameResultsManager.hpp"

namespace velorun {

class Car;
class GameUI;
class IAnalyticsManager;
class ICarController;
class IFtueManager;
class IGameController;
class IGameManager;
class IRewardedRaceManager;
class ISocialManager;
class RaceSettlement;

/// Shows a race's results, settles it, and tells everyone who keeps track of the player's progress.
class GameResultsManager final : public IGameResultsManager, public Service {
public:
    void Show() override;

private:
    void ShowNow();
    /// Each of them decides for itself whether the race concerns it.
    void PublishResults(const Car& car);

    Inject<GameUI> _ui;
    Inject<ICarController> _cars;
    Inject<IGameController> _game;
    Inject<IGameManager> _gameManager;
    Inject<RaceSettlement> _settlement;

    Inject<IRewardedRaceManager> _rewardedRaces;
    Inject<IFtueManager> _ftue;
    Inject<ISocialManager> _social;
    Inject<IAnalyticsManager> _analytics;
};

}  // namespace velorun
