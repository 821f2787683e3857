#pragma once

#include "race/results/RaceRewardPanel.hpp"
#include "race/results/ResultsPages.hpp"
#include "race/results/XpLevelPanel.hpp"

namespace velorun {

struct RaceEarnings;

/// The last page of a finished race: its coins, its XP and, for a completed career level, that level's reward.
class RewardsContainer final : public ResultsBaseContainer {
public:
    void Init(const RaceEarnings& earnings) const;

private:
    Child<XpLevelPanel> _xpLevelPanel{*this, "xp"};
    Child<Label> _totalCoinsText{*this, "total"};
    Child<RaceRewardPanel> _raceRewardPanel{*this, "level-reward"};
};

}  // namespace velorun
