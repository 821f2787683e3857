#pragma once

#include "modes/events/EventsManager.hpp"
#include "modes/events/IDailyEventsManager.hpp"

namespace velorun {

class DailyEventsManager final : public EventsManager<IDailyEventsManager, DailyEventsRepository> {
public:
    DailyEventsManager() : EventsManager("QXEvllnetsDaippiy") {}

    void Initialize() override;

    const ReactiveProperty<bool>& AreConfigsReady() const override { return _areConfigsReady; }
    const std::vector<const EventConfig*>& GetEvents() const override { return _configs; }
    std::vector<const EventConfig*> GetActiveEvents() const override;
    const EventConfig& GetConfig(std::string_view name) const override;

    bool IsEventExpired(const EventConfig& config) const override;
    int GetEventCompletedMissionsCount(const EventMission& mission) const override;
    int GetEventCompletedMissionsCount(const EventConfig& config, const EventMission& mission) const override;
    double GetEventBestTime(const EventConfig& config) const override { return ResultsOf(config).BestTime; }

    void HandleRaceResults(const Car& car, const std::vector<const Flag*>& completedFlags) override;

private:
    void LoadConfigs();
    void ClearExpiredEvents();
    /// The end of the window in which the missions were begun; when a clock that ran ahead saved it, no later than
    /// the end of the window open now.
    DateTime EndOf(const EventConfig& config, const EventResultsData& results) const;
    bool HasWindowEnded(const EventConfig& config, const EventResultsData& results) const;
    /// A blank entry for an event that has never been raced.
    const EventResultsData& ResultsOf(const EventConfig& config) const;

    std::vector<const EventConfig*> _configs;
    ReactiveProperty<bool> _areConfigsReady;
};

}  // namespace velorun
