/*
 * Fills one stage's card from its config and from what the special events manager says of it, and
 * opens the stage's screen on a press. The event config is read through the game manager, so it
 * must be set before Init.
 */
#include "modes/events/screens/SpecialEventStageItem.hpp"

#include <algorithm>

#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/screens/SpecialEventStageScreen.hpp"

namespace velorun {

const ComponentType<SpecialEventStageItem> SpecialEventStageItemType;

namespace {

constexpr size_t MostRewardsShown = 5;

}  // namespace

void SpecialEventStageItem::Init(const SpecialEventStageConfig& stage, int number) {
    const bool open = _specialEvents->IsStageUnlocked(*_gameManager->SpecialEventConfig, stage);
    const bool completed = _specialEvents->IsStageCompleted(*_gameManager->SpecialEventConfig, stage);

    GetNode().Id = "stage-" + std::to_string(number);
    _carIcon->SetSource(stage.CarIcon);
    _label->SetText(_localization->GetFormattedText("special_event_item_title", number));
    _nameText->SetText(_localization->GetText(stage.TitleKey));
    // Names the stage before this one, so a locked stage 3 passes 2.
    _lockedLabel->SetText(_localization->GetFormattedText("special_event_item_locked_text", number - 1));
    // Eight missions show their first 5 rewards, and three show all 3. Without the min, `first`
    // would reach past the end of a short list.
    _rewards->Init(std::span(stage.Missions).first(std::min(stage.Missions.size(), MostRewardsShown)));
    _nameText->SetActive(open);
    _lockedLabel->SetActive(!open);
    _lockedContainer->SetActive(!open);
    _completedContainer->SetActive(completed);
    _nextMark->SetActive(open && !completed);

    _button->SetInteractable(open);
    // Ends the handler of an earlier Init, so that a press acts for the latest stage alone.
    _click.Dispose();
    // The stage is captured by reference, so the config must live as long as this subscription.
    _click = _button->Clicked.Subscribe(*this, [this, &stage] {
        // Asked again, for a press that does not come through the pointer.
        if (!_specialEvents->IsStageUnlocked(*_gameManager->SpecialEventConfig, stage)) return;
        _screenManager->OpenScreen<SpecialEventStageScreen>(SpecialEventStageScreen::Settings{&stage});
    });
}

}  // namespace velorun
