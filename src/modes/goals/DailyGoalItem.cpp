/*
 * Draws one daily goal's row from the goals manager's state, and lets the player claim it or go
 * where it can be worked at. Prepare hooks the buttons once, while Init may run many times on the
 * same row. The handlers therefore act on the goal that Init stored last.
 */
#include "modes/goals/DailyGoalItem.hpp"

#include <fmt/format.h>

#include "core/localization/EnumExtensions.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/goals/IDailyGoalsManager.hpp"

namespace velorun {

// OpenScreen takes these types as template arguments, for which a declaration is enough here.
class DailyEventsScreen;
class EndlessRacesScreen;
class GarageScreen;
class MultiplayerScreen;
class StoreScreen;
class TowersScreen;

const ComponentType<DailyGoalItem> DailyGoalItemType;

void DailyGoalItem::Prepare() {
    _goButton->Clicked.Subscribe(*this, [this] { Go(); });
    _claimButton->Clicked.Subscribe(*this, [this] {
        // Started before the claim, because the claim's update runs Init on this row again.
        AnimateCollect();
        _goals->Claim(_goal);
    });
}

void DailyGoalItem::Init(const DailyGoalData& data) {
    _goal = data.Goal;
    const bool collected = _goals->IsCollected(_goal);
    // The manager counts on past the goal, so 7 done of 5 is capped here and reads 5/5.
    const int count = std::min(_goals->GetGoalCompletedCount(_goal), data.Count);

    GetNode().Id = EnumName(_goal);
    _icon->SetSource(fmt::format("daily_goals/{}", EnumName(_goal)));
    _titleText->SetText(GetDescription(_goal));
    _countText->SetText(FormatWithCommas(count) + "/" + FormatWithCommas(data.Count));
    _tokenText->SetText(FormatWithCommas(data.TokenReward));
    // Three of 4 fill 0.75 of the bar. The max keeps a goal with a count of 0 from dividing by
    // zero.
    _progressBar->SetFill(float(count) / float(std::max(data.Count, 1)));
    for (Graphic* graphic : std::initializer_list<Graphic*>{&*_icon, &*_titleText, &*_countText})
        graphic->SetColor(collected ? _colors->GreenColor : Color::White);

    _tokenCell->SetActive(!collected);
    // Stays beside the claim button on a completed goal, until the reward is collected.
    _goButton->SetActive(!collected);
    _claimButton->SetActive(!collected && _goals->IsCompleted(_goal));
    _claimedMark->SetActive(collected);
}

// All nine kinds have a case and there is no default, so a compiler can warn when an appended kind
// is left out.
void DailyGoalItem::Go() const {
    switch (_goal) {
        case DailyGoal::ClaimCardPackFromShop:
        case DailyGoal::PurchaseAtRiseStore: return _lobbyController->OpenScreen<StoreScreen>();
        case DailyGoal::PlayAnyRace: return _lobbyController->GoHome();
        case DailyGoal::UpgradeCars:
        case DailyGoal::ApplyImportPart: return _lobbyController->OpenScreen<GarageScreen>();
        case DailyGoal::PlayDailyEvents: return _lobbyController->OpenScreen<DailyEventsScreen>();
        case DailyGoal::PlayEndlessRace: return _lobbyController->OpenScreen<EndlessRacesScreen>();
        case DailyGoal::WinCarTowersRace: return _lobbyController->OpenScreen<TowersScreen>();
        case DailyGoal::WinMultiplayerRace: return _lobbyController->OpenScreen<MultiplayerScreen>();
    }
}

}  // namespace velorun
