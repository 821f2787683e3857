#pragma once

#include "engine/inject/Inject.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "modes/events/ISpecialEventsManager.hpp"

namespace velorun {

/// A member of a view that serves both kinds of event: it stands for the manager of the one that the view shows.
class EventKind {
public:
    explicit EventKind(bool special = false) : IsSpecial(special) {}

    IEventsManager& operator*() const { return IsSpecial ? static_cast<IEventsManager&>(*_special) : *_daily; }
    IEventsManager* operator->() const { return &**this; }

    bool IsSpecial;

private:
    Inject<IDailyEventsManager> _daily;
    Inject<ISpecialEventsManager> _special;
};

}  // namespace velorun
