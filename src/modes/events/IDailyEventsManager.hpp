#pragma once

#include <string_view>

#include "modes/events/IEventsManager.hpp"

namespace velorun {

struct EventConfig;

/// The events that the calendar offers. An event's missions start over at the first launch after its window has ended.
class IDailyEventsManager : public IEventsManager {
public:
    using IEventsManager::GetEventCompletedMissionsCount;

    virtual const ReactiveProperty<bool>& AreConfigsReady() const = 0;

    /// By priority. Empty until the configurations are ready.
    virtual const std::vector<const EventConfig*>& GetEvents() const = 0;
    /// Those that are open now.
    virtual std::vector<const EventConfig*> GetActiveEvents() const = 0;
    /// Throws for a name that no event has.
    virtual const EventConfig& GetConfig(std::string_view name) const = 0;

    /// Whether the window in which it was raced has ended. An event that has no such window counts as expired.
    virtual bool IsEventExpired(const EventConfig& config) const = 0;
    bool IsEventExpired(std::string_view name) const { return IsEventExpired(GetConfig(name)); }

    virtual int GetEventCompletedMissionsCount(const EventConfig& config, const EventMission& mission) const = 0;
    /// In milliseconds; 0 when there is none.
    virtual double GetEventBestTime(const EventConfig& config) const = 0;
};

}  // namespace velorun
