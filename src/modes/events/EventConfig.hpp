#pragma once

#include <string>
#include <vector>

#include "core/availability/AvailabilityData.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/products/RewardChoice.hpp"

namespace velorun {

class IGameManager;

/// Goals that pay a reward each time one race meets them all.
struct EventMission : RewardChoice {
    std::vector<Flag> Flags;
    bool IsSkippable = false;
    int SkipPrice = 0;
    /// How often it can be completed.
    int Count = 1;

    void Describe(Archive& archive);
};

using SpecialEventMission = EventMission;

/// A race that costs tickets. The daily events are under the label "daily_events".
struct EventConfig {
    /// Names a daily event in the saved record.
    std::string AssetName;
    /// For whoever edits the file: the player reads the keys' texts.
    std::string Title;
    std::string TitleKey;
    std::string Description;
    std::string DescriptionKey;
    std::string LeaderboardId;
    std::string LeaderboardIdAndroid;
    /// The lowest is listed first.
    int Priority = 0;
    /// What one race costs.
    int Tickets = 0;
    bool FreeTry = false;
    bool UseMaxCar = false;
    bool DontUseFuel = false;
    AvailabilityData Availability;
    const velorun::LevelConfig* LevelConfig = nullptr;
    std::string EventScreenBgReference;
    std::string ImageReference;
    /// A saved completion names its mission by its place here: only ever append.
    std::vector<EventMission> Missions;
    /// An empty list allows all. Opponents are drawn from the same cars.
    std::vector<CarId> AvailableCars;
    std::vector<Rarity> AvailableCarRarities;
    velorun::OpponentsData OpponentsData;

    /// Empty for an event without a leaderboard.
    const std::string& CurrentLeaderboardId() const { return LeaderboardIdAndroid; }
    /// The place of this very mission in `Missions`, or -1.
    int IndexOf(const EventMission& mission) const;

    void Describe(Archive& archive);
};

/// One step of a special event. It has no calendar and no priority.
struct SpecialEventStageConfig : EventConfig {
    std::string CarIcon;

    void Describe(Archive& archive);
};

/// A ladder of stages, under the label "special_events".
struct SpecialEventConfig {
    std::string Id;
    std::vector<SpecialEventStageConfig> Stages;

    /// The place of this very stage in `Stages`, from 1; 0 when it is not there.
    int NumberOf(const SpecialEventStageConfig& stage) const;

    void Describe(Archive& archive);
};

/// The daily event or the stage that the next or current race belongs to. Null in any other mode.
const EventConfig* RacedEvent(const IGameManager& game);

}  // namespace velorun
