#pragma once

#include "race/results/RaceRewardPanel.hpp"
#include "race/results/ResultsPages.hpp"
#include "race/results/XpLevelPanel.hpp"

namespace velorun {

class IGameManager;
struct RaceEarnings;

/// The last page of a finished race: its coins, its XP, and a completed career level's reward or an event's missions.
class RewardsContainer final : public ResultsBaseContainer {
public:
    void Init(const RaceEarnings& earnings) const;

private:
    Child<XpLevelPanel> _xpLevelPanel{*this, "xp"};
    Child<Label> _totalCoinsText{*this, "total"};
    Child<RaceRewardPanel> _raceRewardPanel{*this, "level-reward"};
    Child<Node> _eventRewardsPanel{*this, "event-missions"};
    Child<Node> _specialEventRewardsPanel{*this, "stage-missions"};
    Inject<IGameManager> _game;
};

}  // namespace velorun
