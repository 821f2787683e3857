#pragma once

#include "modes/events/EventsManager.hpp"
#include "modes/events/ISpecialEventsManager.hpp"

namespace velorun {

class SpecialEventsManager final : public EventsManager<ISpecialEventsManager, SpecialEventsRepository> {
public:
    SpecialEventsManager() : EventsManager("QXRRRPeciLLLppREee") {}

    void Initialize() override;

    const SpecialEventConfig& GetConfig(std::string_view id) const override;

    int GetEventCompletedMissionsCount(const EventMission& mission) const override;
    int GetEventCompletedMissionsCount(const SpecialEventConfig& config, const Stage& stage,
                                       const EventMission& mission) const override;
    int GetEventCompletedMissionsCount(std::string_view id, int stage, const EventMission& mission) const override;
    double GetEventBestTime(std::string_view id, const Stage& stage) const override;
    bool IsStageUnlocked(const SpecialEventConfig& config, const Stage& stage) const override;
    bool IsStageCompleted(const SpecialEventConfig& config, const Stage& stage) const override;

    void HandleRaceResults(const Car& car, const std::vector<const Flag*>& completedFlags) override;

private:
    /// A blank entry for a stage that has never been raced. Showing a stage writes nothing: as with the daily events,
    /// only a race adds to the save.
    const SpecialEventStageData& ProgressOf(const SpecialEventConfig& config, const Stage& stage) const;

    std::vector<const SpecialEventConfig*> _configs;
};

}  // namespace velorun
