/*
 * Keeps the player's career records and answers what is unlocked, completed or collected. Records
 * are found by a level's asset name and compared with the chapter configs, which say what a level
 * asks for. Initialize must run first: it loads the records and lines up the seasons in chapter
 * order, which the career sums and UnlockSeason depend on. CompleteLevel and CollectRewards change
 * the records and save them. The rank methods rate a car against the rank that a level recommends.
 */
#include "modes/career/CareerManager.hpp"

#include <ranges>

#include "core/flow/IGameManager.hpp"
#include "core/localization/EnumExtensions.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/assets/Assets.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

namespace {

constexpr int CriticalShortfall = 13;
/// The time of a level that an unlock completed, and nobody drove.
constexpr double FillerTime = 20;

int FlagCount(const LevelConfig& level) {
    return int(level.AsSeasonLevel()->Flags.size());
}
int BlueprintCount(const LevelConfig& level) {
    return level.AsSeasonLevel()->BlueprintReward.Amount;
}

// Yes-or-no questions can be counted as well, since a bool adds 1 or 0.
int Sum(const SeasonConfig& season, const std::function<int(const LevelConfig&)>& count) {
    int sum = 0;
    for (const LevelConfig& level : season.Levels) sum += count(level);
    return sum;
}

// Replaying a level brings the same flags again, and IsLevelCompleted goes by the number of
// entries, so a duplicate would count as progress.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

// With 100 recommended, a rank of 100 or more is Good, 88 to 99 is Normal, and 87 or less is
// Critical.
RaceCondition ConditionOf(int rank, int recommended) {
    if (rank >= recommended) return RaceCondition::Good;
    return recommended - rank < CriticalShortfall ? RaceCondition::Normal : RaceCondition::Critical;
}

Color ColorOf(RaceCondition condition, const ColorsConfig& colors) {
    // The condition is the index, so the array must follow the order of the enum's values.
    return std::array{colors.GreenColor, colors.OrangeColor, colors.RedColor}[size_t(condition)];
}

// To be called once, because the seasons are appended to the list and a second call would enter
// them twice.
void CareerManager::Initialize() {
    Load();
    _chapters = Assets::Shared().Configs<ChapterConfig>("chapters");
    for (const ChapterConfig* chapter : _chapters)
        std::ranges::copy(chapter->NotNullSeasons(), std::back_inserter(_seasons));
}

bool CareerManager::IsChapterUnlocked(const ChapterConfig& chapter) const {
    // A chapter opens with its first season, so it needs at least one: at() throws on an empty
    // list.
    return IsSeasonUnlocked(*chapter.NotNullSeasons().at(0));
}

bool CareerManager::IsChapterCompleted(const ChapterConfig& chapter) const {
    return std::ranges::all_of(chapter.NotNullSeasons(),
                               [this](const SeasonConfig* season) { return IsSeasonCompleted(*season); });
}

bool CareerManager::IsSeasonUnlocked(const SeasonConfig& season) const {
    // A season without an anchor is open from the start. Anchor numbers begin at 1, so number 3 is
    // the level at index 2.
    return !season.AnchorSeason ||
           IsLevelCompleted(season.AnchorSeason->Levels.at(size_t(season.AnchorLevelNumber - 1)));
}

bool CareerManager::IsSeasonCompleted(const SeasonConfig& season) const {
    return std::ranges::all_of(season.Levels, [this](const LevelConfig& level) { return IsLevelCompleted(level); });
}

bool CareerManager::IsLevelLocked(const LevelConfig& level) const {
    // This is also false for a level of a locked season, so callers have to ask about the season
    // separately.
    return IsSeasonUnlocked(*level.Season) && GetLeftFlagsForLevel(level) > 0;
}

bool CareerManager::IsLevelCompleted(const LevelConfig& level) const {
    // At least, not exactly: a record may hold a flag that the level has since lost.
    const CompletedLevelData* record = GetCompletedLevelData(level);
    return record && int(record->CompletedFlags.size()) >= FlagCount(level);
}

bool CareerManager::IsLevelRewardCollected(const LevelConfig& level) const {
    const CompletedLevelData* record = GetCompletedLevelData(level);
    return record && record->RewardCollected;
}

// Goal and value together identify a flag. When a level's config changes the value, the flag
// recorded earlier no longer matches.
bool CareerManager::IsFlagCompleted(const LevelConfig& level, const Flag& flag) const {
    const CompletedLevelData* record = GetCompletedLevelData(level);
    return record && std::ranges::count(record->CompletedFlags, FinishedFlagData{flag.Goal, flag.Value}) > 0;
}

const CompletedLevelData* CareerManager::GetCurrentLevelData() const {
    return _game->SelectedLevelConfig ? GetCompletedLevelData(*_game->SelectedLevelConfig) : nullptr;
}

// The pointer leads into the record list, so it must not be kept past a call that may add a
// record.
const CompletedLevelData* CareerManager::GetCompletedLevelData(const LevelConfig& level) const {
    const auto record = std::ranges::find(_repository.CompletedLevels, level.AssetName, &CompletedLevelData::LevelName);
    return record == _repository.CompletedLevels.end() ? nullptr : &*record;
}

CompletedLevelData& CareerManager::RecordOf(const LevelConfig& level) {
    auto& records = _repository.CompletedLevels;
    const auto record = std::ranges::find(records, level.AssetName, &CompletedLevelData::LevelName);
    return record == records.end() ? records.emplace_back(CompletedLevelData{level.AssetName}) : *record;
}

void CareerManager::CompleteLevel(const LevelConfig& level, const std::vector<std::string>& coinKeys,
                                  const std::vector<Flag>& goals, int position, double time) {
    CompletedLevelData& record = RecordOf(level);
    for (const Flag& goal : goals) AddOnce(record.CompletedFlags, {goal.Goal, goal.Value});
    for (const std::string& key : coinKeys) AddOnce(record.CollectedCoins, key);
    record.Position = std::max(record.Position, position);
    // A time that was driven beats the filler, and the filler never beats one.
    const bool hasDrivenTime = record.BestTime > FillerTime;
    // A record at 0 or at the filler takes whatever time comes. One of 61000 gives way to 58000,
    // but not to 63000 or to the filler.
    if (!hasDrivenTime || (time > FillerTime && time < record.BestTime)) record.BestTime = time;
    Save();
}

void CareerManager::CollectRewards(const LevelConfig& level) {
    // The record is checked first because RecordOf would create one for an unfinished level. The
    // exchange marks the reward as collected before it is given, so a repeated call stops here.
    if (!GetCompletedLevelData(level) || std::exchange(RecordOf(level).RewardCollected, true)) return;
    const SeasonConfig* season = level.AsSeasonLevel()->SeasonReward;
    season ? UnlockSeason(*season) : _rewards->RewardLevel(level);
    Save();
}

// Completes the levels of the season before this one, with all their flags, so this one opens if
// its anchor is among them. The first season has none before it and is skipped, as is one that is
// not in the list. Times already driven survive, as CompleteLevel does not let the filler replace
// them.
void CareerManager::UnlockSeason(const SeasonConfig& season) {
    const auto place = std::ranges::find(_seasons, &season);
    if (place == _seasons.begin() || place == _seasons.end()) return;
    for (const LevelConfig& level : (*std::prev(place))->Levels)
        CompleteLevel(level, {}, level.AsSeasonLevel()->Flags, 1, FillerTime);
}

void CareerManager::UnlockSeasons(int count) {
    // The first step does nothing, hence the inclusive bound: a count of 2 completes the first two
    // seasons, for the sake of the second and third.
    for (int i = 0; i <= count && i < int(_seasons.size()); ++i) UnlockSeason(*_seasons[size_t(i)]);
}

int CareerManager::SumOverCareer(const LevelCount& count) const {
    int sum = 0;
    for (const SeasonConfig* season : _seasons) sum += Sum(*season, count);
    return sum;
}

int CareerManager::GetCompletedPercents() const {
    const int total = GetTotalLevelsCount();
    // The fraction is cut off, so 2 levels of 3 give 66, and 100 appears only when none is left.
    return total == 0 ? 0 : int(float(GetCompletedLevelsCount()) / float(total) * 100);
}

int CareerManager::GetTotalLevelsCount() const {
    return SumOverCareer([](const LevelConfig&) { return 1; });
}

int CareerManager::GetCompletedLevelsCount() const {
    return SumOverCareer([this](const LevelConfig& level) { return IsLevelCompleted(level); });
}

int CareerManager::GetCompletedSeasonsCount() const {
    return int(
        std::ranges::count_if(_seasons, [this](const SeasonConfig* season) { return IsSeasonCompleted(*season); }));
}

int CareerManager::GetTotalFlagsCount() const {
    return SumOverCareer(FlagCount);
}

// Counts what the records hold, including flags of levels that are only partly done, unlike
// GetSeasonCompletedFlagsCount.
int CareerManager::GetTotalCompletedFlagsCount() const {
    size_t flags = 0;
    for (const CompletedLevelData& record : _repository.CompletedLevels) flags += record.CompletedFlags.size();
    return int(flags);
}

// Negative when the season has more flags than needed, which is why IsLevelLocked tests for more
// than 0.
int CareerManager::GetLeftFlagsForLevel(const LevelConfig& level) const {
    return GetNeededFlagsForLevel(level) - GetSeasonCompletedFlagsCount(*level.Season);
}

int CareerManager::GetNeededFlagsForLevel(const LevelConfig& level) const {
    // A value of -1 asks for all flags of the season's earlier levels. With 3 flags on each level,
    // the third needs 6.
    if (level.FlagsNeeded != -1) return level.FlagsNeeded;
    return Sum(*level.Season,
               [&](const LevelConfig& other) { return other.Level() < level.Level() ? FlagCount(other) : 0; });
}

int CareerManager::GetTotalBlueprintsCount() const {
    return SumOverCareer(BlueprintCount);
}

int CareerManager::GetTotalCollectedBlueprintsCount() const {
    return SumOverCareer(
        [this](const LevelConfig& level) { return IsLevelRewardCollected(level) ? BlueprintCount(level) : 0; });
}

int CareerManager::GetSeasonFlagsCount(const SeasonConfig& season) const {
    return Sum(season, FlagCount);
}

// A level's flags count only once the whole level is completed: 3 of 3 on one and 2 of 3 on
// another make 3, not 5.
int CareerManager::GetSeasonCompletedFlagsCount(const SeasonConfig& season) const {
    return Sum(season, [this](const LevelConfig& level) { return IsLevelCompleted(level) ? FlagCount(level) : 0; });
}

std::string CareerManager::GetLevelName(const LevelConfig& level) const {
    return level.Name.empty() ? GetDescription(level.Type) : level.Name;
}

// Adds up the rank of the level's example car with the needed upgrades fitted: its star rank, then
// the first steps and parts of each store. The car must have a store for each needed type, since
// the search result is used directly.
int CareerManager::GetRecommendedRank(const LevelConfig& level) const {
    const SeasonLevel* entry = level.AsSeasonLevel();
    if (!entry) return 0;
    const CarConfig& car = _garage->GetConfig(entry->ExampleCar);
    int rank = _garage->GetStarMaxRank(car, 0);
    for (const NeededUpgrade& needed : entry->NeededUpgrades) {
        const UpgradeStore& store = *std::ranges::find(car.UpgradeStores(), needed.SpecType, &UpgradeStore::SpecType);
        for (const auto& step : store.Levels | std::views::take(needed.Levels))
            rank += _garage->GetUpgradeLevelRank(store, &step);
        // Indexed by rarity, so the order must match the enum. Where a store has fewer parts than
        // asked for, take stops at the last one.
        const std::array partCounts{needed.CommonImportParts, needed.RareImportParts, needed.EpicImportParts};
        for (const Rarity rarity : EnumValues<Rarity>()) {
            for (const auto& part : store.GetPartsByRarity(rarity) | std::views::take(partCounts[size_t(rarity)])) {
                rank += _garage->GetImportPartRank(store, &part);
            }
        }
    }
    return rank;
}

int CareerManager::GetCurrentRaceRecommendedRank() const {
    return _game->SelectedLevelConfig ? GetRecommendedRank(*_game->SelectedLevelConfig) : 0;
}

// Without an id the selected car is rated. With no level selected the recommended rank is 0, so a
// rank of 0 or more is Good.
RaceCondition CareerManager::GetCurrentRaceCondition(std::optional<CarId> id) const {
    return ConditionOf(_garage->GetRank(id.value_or(_game->SelectedCarId)), GetCurrentRaceRecommendedRank());
}

Color CareerManager::GetCurrentRaceConditionColor(std::optional<CarId> id) const {
    return ColorOf(GetCurrentRaceCondition(id), *_colors);
}

}  // namespace velorun
