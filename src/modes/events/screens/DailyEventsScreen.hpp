#pragma once

#include "lobby/frame/BaseScreen.hpp"
#include "modes/events/screens/DailyEventItem.hpp"
#include "modes/events/screens/RewardCells.hpp"

namespace velorun {

class IDailyEventsManager;
class IScreenManager;

/// What the selected daily event is, costs and pays.
class SelectedEventDetailsPanel final : public Component {
public:
    void Init(const EventConfig& config) const;

private:
    Child<RewardCells> _rewards{*this, "rewards"};
    Child<Label> _ticketText{*this, "cost"};
    Child<Label> _titleText{*this, "title"};
    Child<Label> _descriptionText{*this, "description"};
    Inject<ILocalizationManager> _localization;
};

/// The daily events that are open now.
class DailyEventsScreen final : public BaseScreen {
public:
    /// Selects a card, or enters the event of the card that is already selected.
    void OnEventSelect(DailyEventItem& item);

private:
    void Prepare() override;

    Child<SelectedEventDetailsPanel> _detailsPanel{*this, "details"};
    Child<EventTimer> _timer{*this, "window"};
    Child<Node> _container{*this, "events"};
    Child<Picture> _bgImage{*this, "background"};
    Inject<IDailyEventsManager> _dailyEvents;
    Inject<IScreenManager> _screenManager;
    std::vector<DailyEventItem*> _items;
};

}  // namespace velorun
