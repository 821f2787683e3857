/*
 * Holds the rules of the saved event records: how tickets are spent and come back with time, and
 * how a race turns into completed missions. The functions take the current time as an argument and
 * save nothing themselves; the managers do that. The daily and the special records share both
 * parts and differ in how they group the progress.
 */
#include "modes/events/EventRecords.hpp"

#include <algorithm>
#include <cmath>

#include "modes/events/EventConfig.hpp"

namespace velorun {

namespace {

// In milliseconds, like `BestTime`: 31,536,000 seconds * 1000.
const double LongestRace = TimeSpan::FromDays(365).TotalSeconds() * 1000;

}  // namespace

void TicketStock::Add(int count) {
    // A negative count adds nothing, and the sum stops at the largest count an archive takes.
    Tickets += std::clamp(count, 0, Archive::LargestCount - Tickets);
}

void TicketStock::Use(int count, DateTime now) {
    // Checked before the tickets are taken: the wait starts when a full counter is first drawn on.
    // Later spending leaves the running wait alone.
    if (Missing() == 0) NextTicketTime = now.AddMinutes(MinutesPerTicket);
    // Asking for 3 with 2 left takes 2, so the counter never falls below zero.
    Tickets -= std::clamp(count, 0, Tickets);
}

bool TicketStock::Refill(DateTime now) {
    if (now < NextTicketTime.Value) return false;
    // The + 1 is the ticket due at `NextTicketTime` itself. Due at 12:00 and now 12:25 gives
    // floor(2.5) + 1 = 3 steps, and the next is due at 12:30.
    const double steps = std::floor((now - NextTicketTime.Value).TotalMinutes() / MinutesPerTicket) + 1;
    NextTicketTime = NextTicketTime.Value.AddMinutes(steps * MinutesPerTicket);
    // Capped while still a double, so a long absence cannot overflow the int. A full counter gains
    // nothing, though its due time has moved on.
    Tickets += int(std::min(steps, double(Missing())));
    return true;
}

void TicketStock::Describe(Archive& archive) {
    archive.Count("Tickets", Tickets);
    archive("NextTicketTime", NextTicketTime);
}

int MissionProgress::CountOf(const EventConfig& config, const EventMission& mission) const {
    return int(std::ranges::count(CompletedMissions, config.IndexOf(mission)));
}

std::vector<const EventMission*> MissionProgress::AddRace(const EventConfig& config,
                                                          const std::vector<const Flag*>& completedFlags,
                                                          double racingTime, DateTime now) {
    // Flags are matched by address, so `completedFlags` must point at the flags inside this
    // configuration's missions.
    const auto isMet = [&](const Flag& flag) { return std::ranges::count(completedFlags, &flag) > 0; };
    std::vector<const EventMission*> completed;
    for (const EventMission& mission : config.Missions) {
        // One race completes a mission at most once. A mission without flags passes `all_of`, so
        // each recorded race completes it until its count is used up.
        if (CountOf(config, mission) >= mission.Count || !std::ranges::all_of(mission.Flags, isMet)) continue;
        CompletedMissions.push_back(config.IndexOf(mission));
        completed.push_back(&mission);
    }
    // Zero stands for no time yet, so the first race must be let through explicitly.
    if (BestTime == 0 || racingTime < BestTime) BestTime = racingTime;
    LastPlayDateTime = now;
    return completed;
}

void MissionProgress::Describe(Archive& archive) {
    archive.Within("BestTime", BestTime, 0, LongestRace);
    archive("LastPlayDateTime", LastPlayDateTime);
    archive("CompletedMissions", CompletedMissions);
}

void EventResultsData::Describe(Archive& archive) {
    archive("Name", Name);
    MissionProgress::Describe(archive);
    archive("EndDateTime", EndDateTime);
}

void DailyEventsRepository::Describe(Archive& archive) {
    TicketStock::Describe(archive);
    archive("Results", Results);
}

void SpecialEventStageData::Describe(Archive& archive) {
    archive("Stage", Stage);
    MissionProgress::Describe(archive);
}

void SpecialEventData::Describe(Archive& archive) {
    archive("Id", Id);
    archive("Stages", Stages);
}

void SpecialEventsRepository::Describe(Archive& archive) {
    TicketStock::Describe(archive);
    archive("Events", Events);
}

}  // namespace velorun
