/*
 * Lists the active daily events as cards and shows the details of the selected one. Each card's
 * tap comes to OnEventSelect, which either moves the selection or opens the event's own screen.
 */
#include "modes/events/screens/DailyEventsScreen.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/screens/EventScreen.hpp"

namespace velorun {

const ComponentType<SelectedEventDetailsPanel> SelectedEventDetailsPanelType;
const ComponentType<DailyEventsScreen> DailyEventsScreenType;

void SelectedEventDetailsPanel::Init(const EventConfig& config) const {
    _titleText->SetText(_localization->GetText(config.TitleKey));
    _descriptionText->SetText(_localization->GetText(config.DescriptionKey));
    _ticketText->SetText(std::to_string(config.Tickets));
    _rewards->Init(config.Missions);
}

void DailyEventsScreen::Prepare() {
    // The list is read once, so an event that opens later doesn't join the cards already made.
    for (const EventConfig* event : _dailyEvents->GetActiveEvents()) {
        auto& item = Instantiate<DailyEventItem>(*_container);
        item.Init(*event, [this, &item] { OnEventSelect(item); });
        _items.push_back(&item);
    }
    _detailsPanel->SetActive(!_items.empty());
    // Selects the first card, so that the details are never shown empty. This relies on a new card
    // starting unselected; otherwise its event would open at once.
    if (!_items.empty()) OnEventSelect(*_items.front());
}

void DailyEventsScreen::OnEventSelect(DailyEventItem& item) {
    const EventConfig& event = item.Config();
    // Must be tested before the loop below marks the card as selected, or the first tap would
    // already enter the event.
    if (item.IsSelected()) return _screenManager->OpenScreen<EventScreen>(EventScreen::Settings{&event});
    _timer->Init(event);
    _bgImage->SetSource(event.EventScreenBgReference);
    _detailsPanel->Init(event);
    for (DailyEventItem* each : _items) each->SetSelected(each == &item);
}

}  // namespace velorun
