/*
 * Takes a daily event from its settings, fills the shared page and starts the window's countdown;
 * parameters of another type leave it unchanged.
 */
#include "modes/events/screens/EventScreen.hpp"

namespace velorun {

const ComponentType<EventScreen> EventScreenType;

void EventScreen::Init(const std::any& parameters) {
    const auto* settings = std::any_cast<Settings>(&parameters);
    if (!settings) return;
    _config = settings->Config;
    Refresh();
}

void EventScreen::Refresh() {
    BaseEventScreen::Refresh();
    _timer->Init(*_config);
}

}  // namespace velorun
