/*
 * Reads the events, their missions and the special events' stages, and finds elements by their
 * place in those lists. Places link the configuration to saved progress: a mission is saved by its
 * index from 0, a stage is numbered from 1. `RacedEvent` gives code that serves both kinds of
 * event a single way to reach the one being raced.
 */
#include "modes/events/EventConfig.hpp"

#include <algorithm>

#include "core/flow/IGameManager.hpp"
#include "modes/events/ITicket.hpp"

namespace velorun {

namespace {

// Also limits the saved record, which gains one index for each completion.
constexpr int MostCompletions = 1000;

// Compares addresses, not contents, so two missions with equal settings stay distinct and a copy
// is not found. The third element gives 2.
template <class T>
int PlaceOf(const T& element, const std::vector<T>& list) {
    const auto found = std::ranges::find(list, &element, [](const T& each) { return &each; });
    return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace

void EventMission::Describe(Archive& archive) {
    RewardChoice::Describe(archive);
    archive("Flags", Flags);
    archive("IsSkippable", IsSkippable);
    archive.Count("SkipPrice", SkipPrice);
    archive.Within("Count", Count, 1, MostCompletions);
}

int EventConfig::IndexOf(const EventMission& mission) const {
    return PlaceOf(mission, Missions);
}

void EventConfig::Describe(Archive& archive) {
    archive("Title", Title);
    archive.Required("TitleKey", TitleKey);
    archive("Description", Description);
    archive("DescriptionKey", DescriptionKey);
    archive("LeaderboardId", LeaderboardId);
    // Copied before the Android key is read, so the general id serves as its default.
    // `CurrentLeaderboardId` returns just the Android field.
    LeaderboardIdAndroid = LeaderboardId;
    archive("LeaderboardIdAndroid", LeaderboardIdAndroid);
    archive("Priority", Priority);
    archive.Within("Tickets", Tickets, 0, ITicket::MaxTickets);
    archive("FreeTry", FreeTry);
    archive("UseMaxCar", UseMaxCar);
    archive("DontUseFuel", DontUseFuel);
    archive("Availability", Availability);
    ReadLevel(archive, "LevelConfig", LevelConfig);
    archive("EventScreenBgReference", EventScreenBgReference);
    archive("ImageReference", ImageReference);
    archive("Missions", Missions);
    archive("AvailableCars", AvailableCars);
    archive("AvailableCarRarities", AvailableCarRarities);
    archive("OpponentsData", OpponentsData);
}

void SpecialEventStageConfig::Describe(Archive& archive) {
    // `Describe` is not virtual and this one hides the base's, so the shared fields are read only
    // through this call.
    EventConfig::Describe(archive);
    archive("CarIcon", CarIcon);
}

int SpecialEventConfig::NumberOf(const SpecialEventStageConfig& stage) const {
    // The first stage gives 0 + 1 = 1, and a stage that is not found gives -1 + 1 = 0.
    return PlaceOf(stage, Stages) + 1;
}

void SpecialEventConfig::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive("Stages", Stages);
}

// The mode decides which field is read, so an event still selected from an earlier race is not
// returned in another mode.
const EventConfig* RacedEvent(const IGameManager& game) {
    if (game.GameplayType == GameplayType::Event) return game.EventConfig;
    return game.GameplayType == GameplayType::SpecialEvent ? game.SpecialEventStageConfig : nullptr;
}

}  // namespace velorun
