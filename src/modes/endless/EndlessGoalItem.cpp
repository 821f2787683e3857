/*
 * Shows the current endless goal with its pack and progress, and pays the pack out. Init redraws
 * everything from the managers, first when the packs are ready and then at each update of the
 * endless races, so the item keeps no copy of the goal.
 */
#include "modes/endless/EndlessGoalItem.hpp"

#include "core/localization/EnumExtensions.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"
#include "store/rewards/PackOpenPopup.hpp"

namespace velorun {

const ComponentType<EndlessGoalItem> EndlessGoalItemType;

void EndlessGoalItem::Prepare() {
    _packs->IsReady().WhenTrue(*this, [this] { Init(); });
    _endless->Updated().Subscribe(*this, [this] { Init(); });
    _claimButton->Clicked.Subscribe(*this, [this] { Claim(); });
}

void EndlessGoalItem::Init() const {
    const EndlessGoalData& goal = _endless->GetGoal();
    const PackConfig& pack = _packs->GetPack(goal.RewardPack.PackId);
    _packItem->Init(pack, 1);
    _packItem->SetInfoButtonActive(true);
    _background->SetColor(pack.StoreBgColor);
    _background->SetBorderColor(pack.StoreBorderColor);
    _packName->SetText(GetDescription(goal.RewardPack.PackId, false) + "<br>" + _localization->GetText("pack", true));

    const std::string driven = FormatWithCommas(_endless->GetDrivenMeters());
    const std::string needed = FormatWithCommas(goal.Meters);
    // A goal for one race names only the distance needed, while the other kind also shows the
    // metres driven so far.
    _goalText->SetText(goal.InOneRace ? _localization->GetFormattedText("endless_goal_one_race", needed)
                                      : _localization->GetFormattedText("endless_goal", driven, needed));
    // Divided as floats: 750 of 1000 metres fills 0.75, where whole numbers would give 0.
    _progressBar->SetFill(float(_endless->GetDrivenMeters()) / float(goal.Meters));
    _claimButton->SetActive(_endless->IsReadyToClaim());
}

void EndlessGoalItem::Claim() const {
    if (!_endless->IsReadyToClaim()) return;
    // Copied before ClaimReward moves on to the next goal, so the pack added and the pack shown
    // are the one that was earned.
    const Pack reward = _endless->GetGoal().RewardPack;
    _packs->AddPack(reward.PackId, reward.Amount);
    _popups->ShowPopup<PackOpenPopup>([reward](PackOpenPopup& popup) { popup.Init(reward.PackId, reward.Amount); });
    _endless->ClaimReward();
}

}  // namespace velorun
