#include "modes/events/screens/EventTimer.hpp"

#include "core/clock/ITimeService.hpp"
#include "modes/events/EventConfig.hpp"

namespace velorun {

const ComponentType<EventTimer> EventTimerType;

void EventTimer::Init(const EventConfig& config) {
    // Comes before the countdown is set up, so that it can't undo a hiding by the callback.
    SetActive(true);
    _timerPanel->Init(config.Availability.GetEndTime(_timeService->Time()), {}, [this] { SetActive(false); });
}

}  // namespace velorun
