#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/preferences/Serialized.hpp"
#include "modes/events/ITicket.hpp"

// What the daily and the special events save.
namespace velorun {

struct EventConfig;
struct EventMission;
struct Flag;

/// A ticket counter, and the rule by which it is spent and fills again.
struct TicketStock {
    static constexpr int MinutesPerTicket = 10;
    static constexpr int TokensPerTicket = 5;

    int Tickets = ITicket::MaxTickets;
    SerializedDateTime NextTicketTime;

    /// None when the counter is full, or above it.
    int Missing() const { return std::max(ITicket::MaxTickets - Tickets, 0); }
    /// Tickets given are never cut to the counter's size: only what comes back by waiting stops at full.
    void Add(int count);
    void Use(int count, DateTime now);
    /// Adds the tickets that have fallen due, and moves the due time on by as many steps. False when none has.
    bool Refill(DateTime now);

    void Describe(Archive& archive);
};

/// What the player has done in one event, or in one stage.
struct MissionProgress {
    /// In milliseconds; 0 when there is none.
    double BestTime = 0;
    SerializedDateTime LastPlayDateTime;
    /// A mission's index, once for each completion.
    std::vector<int> CompletedMissions;

    int CountOf(const EventConfig& config, const EventMission& mission) const;
    /// Counts a finished race, and gives the missions that it completed.
    std::vector<const EventMission*> AddRace(const EventConfig& config, const std::vector<const Flag*>& completedFlags,
                                             double racingTime, DateTime now);

    void Describe(Archive& archive);
};

struct EventResultsData : MissionProgress {
    std::string Name;
    /// The end of the window in which the missions were begun.
    SerializedDateTime EndDateTime;

    void Describe(Archive& archive);
};

struct DailyEventsRepository : TicketStock {
    std::vector<EventResultsData> Results;

    void Describe(Archive& archive);
};

struct SpecialEventStageData : MissionProgress {
    /// From 1.
    int Stage = 0;

    void Describe(Archive& archive);
};

struct SpecialEventData {
    std::string Id;
    std::vector<SpecialEventStageData> Stages;

    void Describe(Archive& archive);
};

struct SpecialEventsRepository : TicketStock {
    std::vector<SpecialEventData> Events;

    void Describe(Archive& archive);
};

}  // namespace velorun
