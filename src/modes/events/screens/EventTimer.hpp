#pragma once

#include "lobby/widgets/TimerPanel.hpp"

namespace velorun {

struct EventConfig;

/// Counts down to the end of a daily event's window, and hides when there is no end to count down to.
class EventTimer final : public Component {
public:
    void Init(const EventConfig& config);

private:
    Child<TimerPanel> _timerPanel{*this, "countdown"};
    Inject<ITimeService> _timeService;
};

}  // namespace velorun
