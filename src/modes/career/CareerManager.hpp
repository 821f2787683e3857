/*
 * Answers questions about career progress and records what changes it, with a CareerData record
 * kept through the ManagerWithRepository base. The questions are const methods, while
 * CompleteLevel, CollectRewards and the unlocking calls are not. Two lists of config pointers,
 * chapters and seasons, stand beside that record.
 */
#pragma once

#include "core/preferences/ManagerWithRepository.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

class IGameManager;
class IGarageManager;
class IRewardManager;
struct ColorsConfig;

class CareerManager final : public ICareerManager, public ManagerWithRepository<CareerData> {
public:
    CareerManager() : ManagerWithRepository("HGQelDsQBrm") {}

    void Initialize() override;

    // Hands out a reference to the member itself, so a caller sees later changes to the list and
    // must not hold it beyond this manager's lifetime.
    const std::vector<const ChapterConfig*>& Chapters() const override { return _chapters; }
    bool IsChapterUnlocked(const ChapterConfig& chapter) const override;
    bool IsChapterCompleted(const ChapterConfig& chapter) const override;
    bool IsSeasonUnlocked(const SeasonConfig& season) const override;
    bool IsSeasonCompleted(const SeasonConfig& season) const override;
    bool IsLevelLocked(const LevelConfig& level) const override;
    bool IsLevelCompleted(const LevelConfig& level) const override;
    bool IsLevelRewardCollected(const LevelConfig& level) const override;
    bool IsFlagCompleted(const LevelConfig& level, const Flag& flag) const override;
    const CompletedLevelData* GetCurrentLevelData() const override;
    const CompletedLevelData* GetCompletedLevelData(const LevelConfig& level) const override;
    void CompleteLevel(const LevelConfig& level, const std::vector<std::string>& coinKeys,
                       const std::vector<Flag>& goals, int position, double time) override;
    void CollectRewards(const LevelConfig& level) override;
    int GetCompletedPercents() const override;
    int GetTotalLevelsCount() const override;
    int GetCompletedLevelsCount() const override;
    int GetCompletedSeasonsCount() const override;
    int GetTotalFlagsCount() const override;
    int GetTotalCompletedFlagsCount() const override;
    int GetLeftFlagsForLevel(const LevelConfig& level) const override;
    int GetNeededFlagsForLevel(const LevelConfig& level) const override;
    int GetTotalBlueprintsCount() const override;
    int GetTotalCollectedBlueprintsCount() const override;
    int GetSeasonFlagsCount(const SeasonConfig& season) const override;
    int GetSeasonCompletedFlagsCount(const SeasonConfig& season) const override;
    std::string GetLevelName(const LevelConfig& level) const override;
    int GetRecommendedRank(const LevelConfig& level) const override;
    int GetCurrentRaceRecommendedRank() const override;
    // The empty default for `id` is declared on ICareerManager only. Default arguments follow the
    // static type, so a call made through CareerManager itself has to pass `id`.
    RaceCondition GetCurrentRaceCondition(std::optional<CarId> id) const override;
    Color GetCurrentRaceConditionColor(std::optional<CarId> id) const override;
    // The list's size is read at the call: with 12 seasons this is UnlockSeasons(12), with an
    // empty list UnlockSeasons(0).
    void UnlockAllSeasons() override { UnlockSeasons(int(_seasons.size())); }
    void UnlockSeasons(int count) override;

private:
    using LevelCount = std::function<int(const LevelConfig&)>;

    int SumOverCareer(const LevelCount& count) const;
    // Gives a writable reference, so unlike GetCompletedLevelData it has no null with which to
    // report a level without a record.
    CompletedLevelData& RecordOf(const LevelConfig& level);
    void UnlockSeason(const SeasonConfig& season);

    Inject<ColorsConfig> _colors;
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<IRewardManager> _rewards;
    // Plain pointers that own nothing: the configs must stay alive as long as they are listed
    // here.
    std::vector<const ChapterConfig*> _chapters;
    std::vector<const SeasonConfig*> _seasons;
};

}  // namespace velorun
