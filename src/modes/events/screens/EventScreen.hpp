#pragma once

#include "modes/events/screens/BaseEventScreen.hpp"
#include "modes/events/screens/EventTimer.hpp"

namespace velorun {

/// One daily event, with the time that is left of its window.
class EventScreen final : public BaseEventScreen {
public:
    struct Settings {
        const EventConfig* Config = nullptr;
    };

    EventScreen() : BaseEventScreen(false) {}

    void Init(const std::any& parameters) override;

private:
    void Refresh() override;
    double BestTime() const override { return _dailyEvents->GetEventBestTime(*_config); }

    Child<EventTimer> _timer{*this, "window"};
    Inject<IDailyEventsManager> _dailyEvents;
};

}  // namespace velorun
