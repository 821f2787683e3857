#pragma once

#include <vector>

#include "core/config/Flag.hpp"
#include "core/config/PlayerData.hpp"
#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

struct LevelConfig;

/// Lays out the track, and names the race's goals and opponents.
class ILevelController {
public:
    virtual ~ILevelController() = default;

    /// Null in an endless race.
    virtual const LevelConfig* Config() const = 0;
    virtual const ReactiveProperty<bool>& IsLevelReady() const = 0;

    /// The level's career goals. These are the configuration's own objects, so their addresses identify them.
    virtual const std::vector<Flag>& Flags() const = 0;
    int FlagsCount() const { return static_cast<int>(Flags().size()); }
    virtual std::vector<const Flag*> GetNotCompletedFlags() const = 0;

    /// The opponents of this race's mode. Made-up ones come out differently on every call.
    virtual std::vector<PlayerData> GetGenericOpponents() const = 0;
};

}  // namespace velorun
