#pragma once

#include <optional>

#include "core/config/ChapterConfig.hpp"
#include "modes/career/CareerData.hpp"

namespace velorun {

struct ColorsConfig;

/// A car's rank against a race's: enough, up to 12 short, or more than that.
enum class RaceCondition { Good, Normal, Critical };

RaceCondition ConditionOf(int rank, int recommended);
/// Green, orange or red.
Color ColorOf(RaceCondition condition, const ColorsConfig& colors);

/// What of the career is open and what is done. A level is completed when all its flags are.
class ICareerManager {
public:
    virtual ~ICareerManager() = default;

    virtual const std::vector<const ChapterConfig*>& Chapters() const = 0;

    virtual bool IsChapterUnlocked(const ChapterConfig& chapter) const = 0;
    virtual bool IsChapterCompleted(const ChapterConfig& chapter) const = 0;
    virtual bool IsSeasonUnlocked(const SeasonConfig& season) const = 0;
    virtual bool IsSeasonCompleted(const SeasonConfig& season) const = 0;
    /// For want of flags, within a season that is open.
    virtual bool IsLevelLocked(const LevelConfig& level) const = 0;
    virtual bool IsLevelCompleted(const LevelConfig& level) const = 0;
    virtual bool IsLevelRewardCollected(const LevelConfig& level) const = 0;
    virtual bool IsFlagCompleted(const LevelConfig& level, const Flag& flag) const = 0;

    /// Null when the level has no record, or none is selected. Good until the next change.
    virtual const CompletedLevelData* GetCurrentLevelData() const = 0;
    virtual const CompletedLevelData* GetCompletedLevelData(const LevelConfig& level) const = 0;

    /// Records a finished race. `time` is in milliseconds.
    virtual void CompleteLevel(const LevelConfig& level, const std::vector<std::string>& coinKeys,
                               const std::vector<Flag>& goals, int position, double time) = 0;
    /// Gives the level's reward, once.
    virtual void CollectRewards(const LevelConfig& level) = 0;

    virtual int GetCompletedPercents() const = 0;
    virtual int GetTotalLevelsCount() const = 0;
    virtual int GetCompletedLevelsCount() const = 0;
    virtual int GetCompletedSeasonsCount() const = 0;
    virtual int GetTotalFlagsCount() const = 0;
    virtual int GetTotalCompletedFlagsCount() const = 0;
    /// Zero or less when the level is open.
    virtual int GetLeftFlagsForLevel(const LevelConfig& level) const = 0;
    virtual int GetNeededFlagsForLevel(const LevelConfig& level) const = 0;
    virtual int GetTotalBlueprintsCount() const = 0;
    virtual int GetTotalCollectedBlueprintsCount() const = 0;
    virtual int GetSeasonFlagsCount(const SeasonConfig& season) const = 0;
    /// Counts only the flags of completed levels.
    virtual int GetSeasonCompletedFlagsCount(const SeasonConfig& season) const = 0;
    virtual std::string GetLevelName(const LevelConfig& level) const = 0;

    /// 0 for a level outside the career.
    virtual int GetRecommendedRank(const LevelConfig& level) const = 0;
    virtual int GetCurrentRaceRecommendedRank() const = 0;
    /// Of this car, or else of the selected one.
    virtual RaceCondition GetCurrentRaceCondition(std::optional<CarId> id = {}) const = 0;
    virtual Color GetCurrentRaceConditionColor(std::optional<CarId> id = {}) const = 0;

    virtual void UnlockAllSeasons() = 0;
    /// Completes the first `count` seasons.
    virtual void UnlockSeasons(int count) = 0;
};

}  // namespace velorun
