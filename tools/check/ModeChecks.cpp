// Events, towers, daily goals and challenges.

#include <set>

#include "check/ContentCheck.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"
#include "modes/challenges/ChallengeConfig.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/screens/SpecialEventScreen.hpp"
#include "modes/goals/DailyGoalsConfig.hpp"
#include "modes/towers/TowerConfig.hpp"

namespace velorun {
namespace {

// A day with fewer open daily events than this is reported.
constexpr int FewestOpenEvents = 2;
/// Long enough to meet every day of the week, the month and the year.
constexpr int DaysChecked = 4 * 366;

/// The rules that one file's entries share.
struct FileCheck {
    // A reference to the caller's collector, so a FileCheck must not outlive it.
    Findings& Found;
    std::string File;

    void Require(bool holds, std::string_view key, std::string_view why) const { Found.Require(holds, File, key, why); }
    void Text(const std::string& key) const {
        Require(Inject<ILocalizationManager>()->HasText(key), key, "has no text");
    }
    void Picture(const std::string& key) const {
        Require(Assets::Shared().Has(key, Assets::Pictures), key, "is no picture");
    }
};

// Loads the records of a folder, each in an Attempt of its own, and pairs each with a check that
// already names its file. A record that throws while loading never reaches push_back, so the
// callers loop over loaded ones alone. The pointers lead to the records that Config returns by
// reference, not to copies, so the assets must keep them while the list is in use.
template <class Record>
std::vector<std::pair<const Record*, FileCheck>> FilesOf(const std::string& folder, Findings& findings) {
    std::vector<std::pair<const Record*, FileCheck>> files;
    for (const std::string& key : Assets::Shared().KeysOf(folder))
        findings.Attempt([&] { files.push_back({&Assets::Shared().Config<Record>(key), {findings, key + ".json"}}); });
    return files;
}

// Shared by the daily events and the stages of special events, which pass as an EventConfig too.
// Findings on missions are labelled with the title key, because one special event file can hold
// several stages and its name would not tell them apart.
void CheckRace(const EventConfig& event, const FileCheck& check) {
    check.Text(event.TitleKey);
    check.Picture(event.EventScreenBgReference);
    // An empty list would go through the loop below without a finding, so it needs this rule of
    // its own.
    check.Require(!event.Missions.empty(), event.TitleKey, "has no missions");
    for (const EventMission& mission : event.Missions) {
        check.Require(mission.GetReward().Amount() > 0, event.TitleKey, "a mission has no reward");
        check.Require(std::ranges::count(mission.Flags, RaceGoal::Coins, &Flag::Goal) == 0, event.TitleKey,
                      "a mission asks for coins, which only the career lays out");
        check.Require(!mission.IsSkippable, event.TitleKey, "nothing happens on a mission's skip button");
        check.Require(std::ranges::count(mission.Flags, RaceGoal::Coins, &Flag::Goal) == 0, event.TitleKey,
                      "only career races have coins to collect");
    }
}

void CheckDailyEvents(Findings& findings) {
    const auto events = FilesOf<EventConfig>("config/daily_events", findings);
    for (const auto& [event, check] : events) {
        CheckRace(*event, check);
        check.Text(event->DescriptionKey);
        check.Picture(event->ImageReference);
    }
    // The fixed start keeps the result independent of the day the check is run. The 4 * 366 = 1464
    // days run from 1 January 2027 to 3 January 2031, and so take in 29 February 2028.
    for (int day = 0; day < DaysChecked; ++day) {
        const DateTime noon = DateTime(2027, 1, 1, 12).AddDays(day);
        const auto isOpen = [&](const auto& file) { return file.first->Availability.IsAvailable(noon); };
        // The first day with too few events ends the search, so a gap that comes back every week
        // gives one finding and not hundreds.
        if (std::ranges::count_if(events, isOpen) >= FewestOpenEvents) continue;
        return findings.Require(false, "config/daily_events", noon.ToIso(), "too few events are open");
    }
}

void CheckSpecialEvents(Findings& findings) {
    // The transparent std::less<> lets the lookup after the loop compare with something other than
    // a std::string, without building one.
    std::set<std::string, std::less<>> ids;
    for (const auto& [event, check] : FilesOf<SpecialEventConfig>("config/special_events", findings)) {
        // insert gives false for an id that is already in the set, so the finding falls on the
        // later of the two files.
        check.Require(ids.insert(event->Id).second, "Id", "is another event's too");
        for (const SpecialEventStageConfig& stage : event->Stages) {
            CheckRace(stage, check);
            check.Picture(stage.CarIcon);
        }
    }
    // Can only be asked once the loop has gathered the ids of all the files.
    findings.Require(ids.contains(SpecialEventScreen::EventId), "config/special_events", SpecialEventScreen::EventId,
                     "the lobby shows this event, and no file has its Id");
}

void CheckTowers(Findings& findings) {
    for (const auto& [tower, check] : FilesOf<TowerConfig>("config/tower_configs", findings)) {
        check.Text(tower->TitleKey);
        check.Picture(tower->BgImage);
        for (const TowerConfig::Stage& stage : tower->Stages)
            check.Require(stage.GetReward().Amount() > 0, stage.LevelConfig->AssetName, "has no reward");
    }
}

void CheckDailyGoals(Findings& findings) {
    const FileCheck check{findings, "config/DailyGoalsConfig.json"};
    const auto& config = Assets::Shared().Config<DailyGoalsConfig>("DailyGoalsConfig");
    std::set<DailyGoal> kinds;
    for (const DailyGoalData& goal : config.Goals) {
        check.Require(kinds.insert(goal.Goal).second, EnumName(goal.Goal), "is listed twice");
        check.Text(std::string(DescriptionOf(goal.Goal)));
    }
    // Measured against the distinct kinds and not the rows: three rows of which two share a kind
    // leave two in the set, so a ComboCount of 3 is reported.
    check.Require(config.ComboCount > 0 && config.ComboCount <= int(kinds.size()), "ComboCount", "cannot be reached");
}

void CheckChallenges(Findings& findings) {
    std::set<ChallengeType> types;
    for (const auto& [challenge, check] : FilesOf<ChallengeConfig>("config/challenges", findings)) {
        check.Require(types.insert(challenge->Type).second, "Type", "is another challenge's too");
        check.Text(challenge->TitleKey);
        check.Text(challenge->ProgressAdditionalTextKey);
        check.Picture(challenge->IconReference);
        // Finds the first target that is not below the next one. Targets of 5, 10, 10 stop at the
        // first 10, as equal neighbours count as a fault too; a list with fewer than two goals
        // gives end and passes.
        const auto fall = std::ranges::adjacent_find(challenge->Goals, std::greater_equal(), &ChallengeGoal::Target);
        check.Require(fall == challenge->Goals.end(), "Goals", "the targets must rise");
    }
}

// These objects hand the functions over when they are constructed, and main runs them all through
// ContentCheck::RunAll without naming any. A new check function needs an object here as well.
const ContentCheck DailyEvents(CheckDailyEvents);
const ContentCheck SpecialEvents(CheckSpecialEvents);
const ContentCheck Towers(CheckTowers);
const ContentCheck DailyGoals(CheckDailyGoals);
const ContentCheck Challenges(CheckChallenges);

}  // namespace
}  // namespace velorun
