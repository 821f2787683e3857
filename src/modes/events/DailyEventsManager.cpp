/*
 * Runs the daily events: it loads and sorts their configurations, tells which are open, and
 * records finished races. Each raced event has a saved entry with the end of the window its
 * missions belong to; once that end has passed, the missions start over while the best time stays.
 * Tickets load first, the configurations a frame later, and the clearing of old missions waits
 * until the time service has its time. Until then `GetConfig` finds nothing and throws.
 */
#include "modes/events/DailyEventsManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/preferences/Entries.hpp"
#include "engine/assets/Assets.hpp"
#include "race/car/Car.hpp"

namespace velorun {

namespace {

// A zero end time means that the open window has no end.
bool NeverEnds(const AvailabilityData& rule, DateTime now) {
    return rule.IsAvailable(now) && rule.GetEndTime(now).IsZero();
}

/// Best times stay.
void ClearMissions(EventResultsData& results) {
    results.LastPlayDateTime = results.EndDateTime = {};
    results.CompletedMissions.clear();
}

}  // namespace

void DailyEventsManager::Initialize() {
    LoadTickets();
    OnNextFrame(*this, [this] { LoadConfigs(); });
}

void DailyEventsManager::LoadConfigs() {
    _configs = Assets::Shared().Configs<EventConfig>("daily_events");
    // Stable, so events of equal priority keep the order in which they were loaded.
    std::ranges::stable_sort(_configs, {}, &EventConfig::Priority);
    // Set after the sort, so whoever waits for it sees the final order.
    _areConfigsReady.Set(true);
    _timeService->TimeSet().WhenTrue(*this, [this] { ClearExpiredEvents(); });
}

void DailyEventsManager::ClearExpiredEvents() {
    for (const EventConfig* config : _configs) {
        const auto results = std::ranges::find(_repository.Results, config->AssetName, &EventResultsData::Name);
        // An event that was never raced has no entry, and none is created for it here.
        if (results == _repository.Results.end()) continue;
        // The bounded end is stored, not just compared. If a saved end of day 9 is cut to the
        // current window's end on day 2, the window is over on day 3; left at day 9, it would be
        // cut to a later window's end each time and not seen to pass.
        results->EndDateTime = EndOf(*config, *results);
        // An event without an end is saved with a zero end time, which counts as expired. Without
        // the second test its missions would be wiped at every start.
        if (IsEventExpired(*config) && !NeverEnds(config->Availability, _timeService->Time())) ClearMissions(*results);
    }
    Save();
}

DateTime DailyEventsManager::EndOf(const EventConfig& config, const EventResultsData& results) const {
    const DateTime now = _timeService->Time();
    const DateTime windowEnd = config.Availability.GetEndTime(now);
    // With no window end to go by, the allowance is now - now, so the saved end can lie no later
    // than the present.
    return _timeService->BoundedDue(results.EndDateTime.Value, (windowEnd.IsZero() ? now : windowEnd) - now);
}

// Unlike `IsEventExpired`, treats a zero end as not ended, so an endless event keeps its counts.
bool DailyEventsManager::HasWindowEnded(const EventConfig& config, const EventResultsData& results) const {
    return !results.EndDateTime.Value.IsZero() && _timeService->Time() > EndOf(config, results);
}

std::vector<const EventConfig*> DailyEventsManager::GetActiveEvents() const {
    std::vector<const EventConfig*> active;
    for (const EventConfig* config : _configs) {
        if (_gameManager->UnlockAllEvents || config->Availability.IsAvailable(_timeService->Time()))
            active.push_back(config);
    }
    return active;
}

const EventConfig& DailyEventsManager::GetConfig(std::string_view name) const {
    const auto config = std::ranges::find(_configs, name, &EventConfig::AssetName);
    if (config == _configs.end()) throw std::out_of_range("there is no daily event " + std::string(name));
    return **config;
}

const EventResultsData& DailyEventsManager::ResultsOf(const EventConfig& config) const {
    return EntryOrBlank(_repository.Results, &EventResultsData::Name, config.AssetName);
}

bool DailyEventsManager::IsEventExpired(const EventConfig& config) const {
    return _timeService->Time() > EndOf(config, ResultsOf(config));
}

int DailyEventsManager::GetEventCompletedMissionsCount(const EventMission& mission) const {
    for (const EventConfig* config : _configs) {
        // Missions are matched by address, so this must be the configuration's own object; a copy
        // counts as 0.
        if (config->IndexOf(mission) >= 0) return GetEventCompletedMissionsCount(*config, mission);
    }
    return 0;
}

int DailyEventsManager::GetEventCompletedMissionsCount(const EventConfig& config, const EventMission& mission) const {
    // Those of a window that ended while the game ran are cleared by the next race or start.
    const EventResultsData& results = ResultsOf(config);
    return HasWindowEnded(config, results) ? 0 : results.CountOf(config, mission);
}

void DailyEventsManager::HandleRaceResults(const Car& car, const std::vector<const Flag*>& completedFlags) {
    if (_gameManager->GameplayType != GameplayType::Event || car.Failed) return;
    const EventConfig& config = *_gameManager->EventConfig;
    EventResultsData& results = EntryToWrite(_repository.Results, &EventResultsData::Name, config.AssetName);
    // A race after midnight, in a game left running, begins the new window.
    if (HasWindowEnded(config, results)) ClearMissions(results);
    // Must come after the check above, which needs the old end. An open window keeps its end; a
    // new or just cleared entry still has zero here and takes the current window's end on the next
    // line.
    results.EndDateTime = EndOf(config, results);
    if (results.EndDateTime.Value.IsZero()) results.EndDateTime = config.Availability.GetEndTime(_timeService->Time());
    RecordRace(results, config, car.RacingTime, completedFlags);
}

}  // namespace velorun
