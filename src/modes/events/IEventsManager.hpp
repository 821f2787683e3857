#pragma once

#include <vector>

#include "modes/events/ITicket.hpp"

namespace velorun {

class Car;
struct EventMission;
struct Flag;

/// What the daily events and the special events have in common: a ticket counter, and missions met in races.
class IEventsManager : public ITicket {
public:
    /// After every change of the tickets, and after every race that counted.
    virtual const ReactiveCommand<>& Updated() const = 0;

    /// The missions completed since the lobby was left. Their rewards show by themselves on the way back.
    virtual const std::vector<const EventMission*>& RecentlyCompletedMissions() const = 0;
    virtual void ClearRecentlyCompletedMissions() = 0;

    /// How often a mission of one of this manager's events has been completed.
    virtual int GetEventCompletedMissionsCount(const EventMission& mission) const = 0;

    /// Ignores a failed race, and a race of any other mode.
    virtual void HandleRaceResults(const Car& car, const std::vector<const Flag*>& completedFlags) = 0;
};

}  // namespace velorun
