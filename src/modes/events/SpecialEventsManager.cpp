/*
 * Keeps the stage ladders of special events: it looks up configs, reads saved progress and records
 * races. Readers go through ProgressOf, which only reads the repository, while HandleRaceResults
 * asks for entries to write. Unlocking builds on completion, and completion on the mission counts.
 */
#include "modes/events/SpecialEventsManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/preferences/Entries.hpp"
#include "engine/assets/Assets.hpp"
#include "race/car/Car.hpp"

namespace velorun {

void SpecialEventsManager::Initialize() {
    LoadTickets();
    // Until the next frame the list is empty, so GetConfig throws for every id and the count by
    // mission alone is 0.
    OnNextFrame(*this, [this] { _configs = Assets::Shared().Configs<SpecialEventConfig>("special_events"); });
}

const SpecialEventConfig& SpecialEventsManager::GetConfig(std::string_view id) const {
    const auto config = std::ranges::find(_configs, id, &SpecialEventConfig::Id);
    if (config == _configs.end()) throw std::out_of_range("there is no special event " + std::string(id));
    return **config;
}

const SpecialEventStageData& SpecialEventsManager::ProgressOf(const SpecialEventConfig& config,
                                                              const Stage& stage) const {
    // Events are matched by id and stages by number, so reordering the stages of a config would
    // hand saved progress to a different stage.
    const SpecialEventData& event = EntryOrBlank(_repository.Events, &SpecialEventData::Id, config.Id);
    return EntryOrBlank(event.Stages, &SpecialEventStageData::Stage, config.NumberOf(stage));
}

int SpecialEventsManager::GetEventCompletedMissionsCount(const EventMission& mission) const {
    for (const SpecialEventConfig* config : _configs) {
        for (const Stage& stage : config->Stages) {
            // The first stage that holds the mission decides the answer; a mission found in no
            // event counts as 0.
            if (stage.IndexOf(mission) >= 0) return GetEventCompletedMissionsCount(*config, stage, mission);
        }
    }
    return 0;
}

int SpecialEventsManager::GetEventCompletedMissionsCount(const SpecialEventConfig& config, const Stage& stage,
                                                         const EventMission& mission) const {
    return ProgressOf(config, stage).CountOf(stage, mission);
}

int SpecialEventsManager::GetEventCompletedMissionsCount(std::string_view id, int stage,
                                                         const EventMission& mission) const {
    const SpecialEventConfig& config = GetConfig(id);
    // Stage 1 is at index 0. A number outside the ladder, 0 included, makes at() throw.
    return GetEventCompletedMissionsCount(config, config.Stages.at(size_t(stage - 1)), mission);
}

double SpecialEventsManager::GetEventBestTime(std::string_view id, const Stage& stage) const {
    return ProgressOf(GetConfig(id), stage).BestTime;
}

bool SpecialEventsManager::IsStageUnlocked(const SpecialEventConfig& config, const Stage& stage) const {
    const int number = config.NumberOf(stage);
    // The first stage is open from the start. Stage 3 looks at index 1, which is stage 2; earlier
    // stages are not checked again.
    return number == 1 || IsStageCompleted(config, config.Stages.at(size_t(number - 2)));
}

// A stage without missions counts as completed, so it never blocks the next one.
bool SpecialEventsManager::IsStageCompleted(const SpecialEventConfig& config, const Stage& stage) const {
    // At least, not exactly: an update that lowers a mission's count must not close the stages behind it.
    return std::ranges::all_of(stage.Missions, [&](const EventMission& mission) {
        return GetEventCompletedMissionsCount(config, stage, mission) >= mission.Count;
    });
}

void SpecialEventsManager::HandleRaceResults(const Car& car, const std::vector<const Flag*>& completedFlags) {
    // The mode is tested first because the two pointers below are dereferenced, and they have to
    // be set for a special event race.
    if (_gameManager->GameplayType != GameplayType::SpecialEvent || car.Failed) return;
    const SpecialEventConfig& config = *_gameManager->SpecialEventConfig;
    const Stage& stage = *_gameManager->SpecialEventStageConfig;
    SpecialEventData& event = EntryToWrite(_repository.Events, &SpecialEventData::Id, config.Id);
    RecordRace(EntryToWrite(event.Stages, &SpecialEventStageData::Stage, config.NumberOf(stage)), stage, car.RacingTime,
               completedFlags);
}

}  // namespace velorun
