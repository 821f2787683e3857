/*
 * Checks the career from two sides. CheckCareer walks the chapters and seasons that the running
 * game has, then passes each level to CheckLevel, which leaves the flags to CheckFlags.
 * CheckTracks starts from the track files instead, and from level names that it puts together
 * itself. Both need a started game, and neither stops at a broken rule.
 */
#include <set>

#include <fmt/format.h>

#include "check/CareerLevels.hpp"
#include "check/ContentCheck.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/inject/Inject.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/track/TrackPieces.hpp"

namespace velorun {
namespace {

// The message in CheckFlags spells this number out as well.
constexpr size_t MostFlags = 3;
/// A rewarded race draws from this many levels of each place.
constexpr int LevelsInEachPlace = 50;

void CheckFlags(Findings& findings, const LevelConfig& level, const std::string& file) {
    const SeasonLevel& entry = *level.AsSeasonLevel();
    const auto require = [&](bool holds, std::string_view why) { findings.Require(holds, file, level.AssetName, why); };
    require(!entry.Flags.empty() && entry.Flags.size() <= MostFlags, "needs one to three flags");
    std::set<std::pair<RaceGoal, int>> seen;
    for (const Flag& flag : entry.Flags) {
        // Goal and value together make a flag: one goal with the values 1 and 2 is two flags,
        // while the same pair again is a repeat, which emplace reports as not inserted.
        require(seen.emplace(flag.Goal, flag.Value).second, "lists a flag twice");
        // The flag's car is optional, so it is tested before it is dereferenced.
        if (flag.Goal == RaceGoal::WinWithCar)
            require(flag.Car && Allows(entry, *flag.Car), "WinWithCar needs an allowed car");
    }
}

void CheckLevel(Findings& findings, const LevelConfig& level) {
    const SeasonLevel& entry = *level.AsSeasonLevel();
    const std::string file = "config/seasons/" + level.Season->AssetName + ".json";
    const auto require = [&](bool holds, std::string_view why) { findings.Require(holds, file, level.AssetName, why); };

    CheckFlags(findings, level, file);
    require(Assets::Shared().Has(level.AssetName, TrackFile::Extensions), "has no track");
    // Find gives one level for a name. When two levels share a name, at least one of them gets
    // back an address that is not its own.
    require(LevelConfig::Find(level.AssetName) == &level, "is in the career twice");
    require(Allows(entry, Inject<IGarageManager>()->GetConfig(entry.ExampleCar)), "does not allow its ExampleCar");
    // This compares addresses, so the level must be the element inside its season's list, as
    // CareerLevels hands it out, and never a copy.
    require(!entry.SeasonReward || &level == &level.Season->Levels.back(),
            "only a season's last level may open a season");
    // A level that opens a season needs no other reward.
    require(entry.SeasonReward || Inject<IRewardManager>()->GetLevelReward(level), "has no reward");
}

void CheckCareer(Findings& findings) {
    for (const ChapterConfig* chapter : Inject<ICareerManager>()->Chapters()) {
        findings.Require(chapter->Number() > 0, "config/chapters/" + chapter->AssetName + ".json", "its name",
                         "must end in a space and a number");
        for (const SeasonConfig* season : chapter->NotNullSeasons()) {
            const SeasonConfig* anchor = season->AnchorSeason;
            const int number = season->AnchorLevelNumber;
            // A season without an anchor passes whatever its number says. The number counts from
            // one: an anchor with ten levels takes 1 to 10, and 0 or 11 is a finding.
            findings.Require(!anchor || (number >= 1 && number <= std::ssize(anchor->Levels)),
                             "config/seasons/" + season->AssetName + ".json", "AnchorLevelNumber", "is no such level");
        }
    }
    for (const LevelConfig* level : CareerLevels()) CheckLevel(findings, *level);
}

void CheckTracks(Findings& findings) {
    Assets& assets = Assets::Shared();
    for (const std::string& key : assets.AllKeys(TrackFile::Extensions)) {
        // The plan itself is dropped; only a ContentError on the way counts. Each track has its
        // own Attempt, so one bad file does not hide the next.
        findings.Attempt([&] { PlanLevel(*assets.Load<TrackFile>(key)); });
    }
    for (const auto* place : assets.Configs<EnvironmentConfig>("environments")) {
        const std::string endless = place->Name + " Endless Roads";
        findings.Require(assets.Has(endless, TrackFile::Extensions), "tracks/" + place->Name, endless, "is missing");
        for (int number = 1; number <= LevelsInEachPlace; ++number) {
            const std::string name = fmt::format("{} Level {}", place->Name, number);
            findings.Require(LevelConfig::Find(name), "config/seasons", name, "is missing");
        }
    }
}

const ContentCheck Career(CheckCareer);
const ContentCheck Tracks(CheckTracks);

}  // namespace
}  // namespace velorun
