#pragma once

#include "engine/templates/Template.hpp"
#include "race/results/ResultsPages.hpp"
#include "race/results/RewardsContainer.hpp"

namespace velorun {

class Car;
class IGameManager;
class IGarageManager;
struct RaceEarnings;

/// The pages after a race, and the ways between them and out of the race.
class GameResultsView final : public Component {
public:
    /// Opens on the goals page. Call it before the earnings are granted: the XP bar starts from where it stands.
    void ShowFinished(const RaceEarnings& earnings);
    void ShowFailed(const Car& car);

private:
    void Turn(const ResultsBaseContainer& to) const;
    void Leave() const;

    Child<GoalsContainer> _goalsPage{*this, "goals-page"};
    Child<PlayersContainer> _playersPage{*this, "standings-page"};
    Child<RewardsContainer> _rewardsPage{*this, "rewards-page"};
    Child<FailedContainer> _failedPage{*this, "failed-page"};
    Inject<IGameManager> _gameManager;
    Inject<IGarageManager> _garage;
};

}  // namespace velorun
