/*
 * Fills the rewards page from a race's earnings. An earnings line is matched by type to a row that
 * the template holds, and the row writes the amount and hides itself if it is zero. The total is
 * summed here from the same lines, while XP and a completed level go to panels of their own.
 */
#include "race/results/RewardsContainer.hpp"

#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "race/results/RaceSettlement.hpp"

namespace velorun {

/// The row of one kind of reward line: `pays="position"`.
class RewardItem final : public Component {
public:
    RaceRewardType Type{};

    void Init(const RaceRewardData& line) const {
        _coinValue->SetText(FormatWithCommas(line.Amount));
        // With a multiplier of zero the label keeps the text it already has.
        if (line.Multiplier > 0)
            _typeText->SetText(_texts->GetFormattedText("race_results_rewards_flag_bonus", line.Multiplier));
        SetActive(line.Amount != 0);
    }

private:
    void Read(const Attributes& attributes) override { Type = attributes.Required<RaceRewardType>("pays"); }

    Child<Label> _coinValue{*this, "amount"};
    Child<Label> _typeText{*this, "reason"};
    Inject<ILocalizationManager> _texts;
};

const ComponentType<RewardItem> RewardItemType;
const ComponentType<RewardsContainer> RewardsContainerType;

void RewardsContainer::Init(const RaceEarnings& earnings) const {
    const auto rows = GetNode().GetAllInChildren<RewardItem>();
    int total = 0;
    for (const RaceRewardData& line : earnings.Lines) {
        total += line.Amount;
        const auto row = std::ranges::find(rows, line.Type, &RewardItem::Type);
        // A line whose type has no row is not shown, but its amount is already in the total.
        if (row != rows.end()) (*row)->Init(line);
    }
    _totalCoinsText->SetText(FormatWithCommas(total));
    _xpLevelPanel->Init(earnings.XpPoints);
    // Without a completed level the panel is not touched at all, so its state is not set here.
    if (earnings.CompletedLevel) _raceRewardPanel->Init(*earnings.CompletedLevel);
    _eventRewardsPanel->SetActive(_game->GameplayType == GameplayType::Event);
    _specialEventRewardsPanel->SetActive(_game->GameplayType == GameplayType::SpecialEvent);
}

}  // namespace velorun
