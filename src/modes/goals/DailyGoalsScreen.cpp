/*
 * Shows the day's goals, the combo reward and the time to the next reset. Prepare makes the rows
 * once, and each update from the manager then runs Refresh, which refills them by position: row 0
 * shows the first configured goal.
 */
#include "modes/goals/DailyGoalsScreen.hpp"

#include "core/config/CarConfig.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/goals/DailyGoalItem.hpp"
#include "modes/goals/IDailyGoalsManager.hpp"

namespace velorun {

const ComponentType<DailyGoalsScreen> DailyGoalsScreenType;

void DailyGoalsScreen::Prepare() {
    // The rows are kept, so that a claim's flash outlasts the refresh that the claim causes.
    while (_items.size() < _goals->GetGoals().size()) _items.push_back(&Instantiate<DailyGoalItem>(*_container));
    _goals->Updated().Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void DailyGoalsScreen::Refresh() {
    // First, because asking for the time makes a due reset, and what follows then shows the new
    // day. Such a reset announces itself and runs Refresh once from within, where the time has
    // already moved on.
    _timerPanel->Init(_goals->GetResetDateTime(), {}, [this] { _goals->CheckForReset(); });
    ShowCombo();
    for (size_t i = 0; i < _items.size(); ++i) _items[i]->Init(_goals->GetGoals()[i]);
}

void DailyGoalsScreen::ShowCombo() const {
    const Product combo = _goals->GetComboReward();
    // Null when the combo pays tokens. This one pointer chooses between the car's picture and the
    // product card, and between the two texts.
    const auto* cards = combo.As<Blueprint>();
    _headerProduct->Init(combo);
    _carImage->SetActive(cards);
    _product->SetActive(!cards);
    if (cards) {
        _carImage->SetSource(_garage->GetConfig(cards->CarId).FullIcon());
    } else {
        _product->Init(combo);
    }
    _infoText->SetText(_localization->GetText(cards ? "daily_goals_unlock_car" : "daily_goals_combo_tokens"));
    _goalsLeftText->SetText(
        _localization->GetFormattedText("daily_goals_left_complete", _goals->GetLeftCountToCompleteCombo()));
    _amountText->SetText("x" + FormatWithCommas(combo.Amount()));
    // The amount gives way to the check mark once the combo is collected.
    _amountText->SetActive(!_goals->IsComboCollected());
    _checkMark->SetActive(_goals->IsComboCollected());
}

}  // namespace velorun
