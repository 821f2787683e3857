/*
 * Fills a challenge's card from its config and the manager's current numbers, and passes a click
 * on the claim button to the manager. Init can run any number of times on the same card, and the
 * click uses the type from the latest run.
 */
#include "modes/challenges/ChallengeItem.hpp"

#include <fmt/format.h>

#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "modes/challenges/IChallengesManager.hpp"

namespace velorun {

const ComponentType<ChallengeCompletedContainer> ChallengeCompletedContainerType;
const ComponentType<ChallengeItem> ChallengeItemType;

void ChallengeItem::Prepare() {
    _claimButton->Clicked.Subscribe(*this, [this] {
        AnimateCollect();
        // The claim makes the manager signal an update, on which the screen calls Init again, so
        // nothing here moves the card to its next tier.
        _challenges->ClaimChallengeReward(_type);
    });
}

void ChallengeItem::Init(const ChallengeConfig& config) {
    _type = config.Type;
    const ChallengeGoal* goal = _challenges->GetChallengeGoal(_type);
    GetNode().Id = EnumName(_type);
    _titleText->SetText(_localization->GetText(config.TitleKey));
    _completedContainer->SetIcon(config.IconReference);
    _completedContainer->SetActive(!goal);
    _tierContainer->SetActive(goal);
    // Everything below reads the goal, which is null once all tiers are claimed.
    if (!goal) return;

    const int value = _challenges->GetChallengeValue(_type);
    const bool ready = _challenges->IsChallengeReadyToClaim(_type);
    _progressText->SetText(fmt::format("<color=#CC5642>{}</color>/{} {}", FormatWithCommas(value),
                                       FormatWithCommas(goal->Target),
                                       _localization->GetText(config.ProgressAdditionalTextKey)));
    _tokenText->SetText(FormatWithCommas(goal->Tokens));
    // Integer division would give 0 until the target is reached. A value of 30 with a target of 40
    // gives 0.75, and 50 gives 1.25, since the value is not capped here.
    _progressBar->SetFill(float(value) / float(goal->Target));
    _icon->SetSource(config.IconReference);
    _progressComplete->SetActive(ready);
    _claimButton->SetActive(ready);
}

}  // namespace velorun
