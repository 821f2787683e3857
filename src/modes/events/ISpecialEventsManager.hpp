#pragma once

#include <string_view>

#include "modes/events/IEventsManager.hpp"

namespace velorun {

struct SpecialEventConfig;
struct SpecialEventStageConfig;

/// Ladders of stages, each opened by completing the one before. Their progress is kept for good.
class ISpecialEventsManager : public IEventsManager {
public:
    using Stage = SpecialEventStageConfig;
    using IEventsManager::GetEventCompletedMissionsCount;

    /// Throws for an id that no event has.
    virtual const SpecialEventConfig& GetConfig(std::string_view id) const = 0;

    virtual int GetEventCompletedMissionsCount(const SpecialEventConfig& config, const Stage& stage,
                                               const EventMission& mission) const = 0;
    /// Stages are numbered from 1.
    virtual int GetEventCompletedMissionsCount(std::string_view id, int stage, const EventMission& mission) const = 0;
    /// In milliseconds; 0 when there is none.
    virtual double GetEventBestTime(std::string_view id, const Stage& stage) const = 0;

    virtual bool IsStageUnlocked(const SpecialEventConfig& config, const Stage& stage) const = 0;
    bool IsStageUnlocked(std::string_view id, const Stage& stage) const {
        return IsStageUnlocked(GetConfig(id), stage);
    }

    /// Every mission has been completed as often as it can be.
    virtual bool IsStageCompleted(const SpecialEventConfig& config, const Stage& stage) const = 0;
    bool IsStageCompleted(std::string_view id, const Stage& stage) const {
        return IsStageCompleted(GetConfig(id), stage);
    }
};

}  // namespace velorun
