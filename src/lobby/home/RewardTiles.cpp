/*
 * Lights up two home tiles while something waits to be collected. Each panel reduces its manager's
 * state to a yes or no and hands it to RewardTile, which alone touches the nodes. Nothing is
 * remembered between updates, so every signal leads to a full recount.
 */
#include <algorithm>

#include "engine/time/Timers.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/challenges/IChallengesManager.hpp"
#include "modes/goals/IDailyGoalsManager.hpp"

namespace velorun {

/// A mode's tile that lights up while a reward is waiting behind it.
class RewardTile : public Component {
protected:
    void ShowReady(bool ready) const {
        _readyCollectPanel->SetActive(ready);
        // Both cases set a colour, so the tile turns white again once the reward has been claimed.
        _goImage->SetColor(ready ? _colors->CollectColor : Color::White);
    }

private:
    Child<Node> _readyCollectPanel{*this, "ready"};
    Child<Picture> _goImage{*this, "go"};
    Inject<ColorsConfig> _colors;
};

class ChallengesPanel final : public RewardTile {
    void Prepare() override {
        // Covers configurations that become ready later; the signal below covers changes after
        // that.
        _challenges->AreConfigsReady().WhenTrue(*this, [this] { UpdateChallenges(); });
        _challenges->Updated().Subscribe(*this, [this] { UpdateChallenges(); });
    }

    // Some counters change without a signal, during a race or in the garage.
    void OnEnable() override {
        OnNextFrame(*this, [this] { UpdateChallenges(); });
    }

    void UpdateChallenges() const { ShowReady(_challenges->GetCountOfChallengesReadyToClaim() > 0); }

    Inject<IChallengesManager> _challenges;
};

class DailyGoalsPanel final : public RewardTile {
    void Prepare() override {
        _goals->Updated().Subscribe(*this, [this] { UpdateGoals(); });
        // Draws the present state without waiting for the first signal.
        UpdateGoals();
    }

    void UpdateGoals() const {
        // One goal that is completed but not yet collected is enough. With no goals the result is
        // false and the tile stays unlit.
        ShowReady(std::ranges::any_of(_goals->GetGoals(), [this](const DailyGoalData& data) {
            return _goals->IsCompleted(data.Goal) && !_goals->IsCollected(data.Goal);
        }));
    }

    Inject<IDailyGoalsManager> _goals;
};

const ComponentType<ChallengesPanel> ChallengesPanelType;
const ComponentType<DailyGoalsPanel> DailyGoalsPanelType;

}  // namespace velorun
