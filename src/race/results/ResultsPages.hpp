#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

class ICarController;
class IGameManager;
class ILevelController;
class ILocalizationManager;
class IPositionController;

/// Base of the pages of the results.
class ResultsBaseContainer : public Component {
public:
    /// The page's button that leads on was tapped.
    ReactiveCommand<> OnNext;

protected:
    void Prepare() override;

private:
    Child<Button> _nextButton{*this, "next"};
};

/// The first page of a finished race: the place and, in the career, the level's goals.
class GoalsContainer final : public ResultsBaseContainer {
public:
    Child<Button> ShowResultsButton{*this, "standings"};

    void Init() const;

private:
    Child<Node> _goalsContainer{*this, "goal-panel"};
    Child<Node> _confetti{*this, "confetti"};
    Inject<IGameManager> _gameManager;
    Inject<ILevelController> _level;
    Inject<IPositionController> _positions;
};

/// The standings, as they were when the player finished.
class PlayersContainer final : public ResultsBaseContainer {
public:
    Child<Button> HideButton{*this, "hide-standings"};

    void Init() const;

private:
    Child<Node> _rows{*this, "rows"};
    Inject<IPositionController> _positions;
};

/// The only page of a race that ended in a hole or at a police stop.
class FailedContainer final : public ResultsBaseContainer {
public:
    Child<Button> RetryButton{*this, "retry"};

    void Init(int fuel) const;

private:
    Child<Node> _fuelTankIsEmptyContainer{*this, "no-fuel"};
    Child<Node> _fuelLeft{*this, "fuel-left"};
    Child<Label> _fuelText{*this, "fuel"};
    Child<Label> _distanceText{*this, "reached"};
    Inject<IGameManager> _gameManager;
    Inject<ICarController> _cars;
    Inject<ILocalizationManager> _texts;
};

}  // namespace velorun
