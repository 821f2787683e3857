#pragma once

#include <string>
#include <vector>

#include "core/config/LevelConfig.hpp"

namespace velorun {

/// A run of levels, under the label "seasons". In its file each level and its `SeasonLevel` are one entry.
struct SeasonConfig {
    std::string AssetName;
    std::string Name;
    std::vector<LevelConfig> Levels;
    /// One for each level, at the same index.
    std::vector<SeasonLevel> Rewards;
    /// The badge's picture.
    std::string ShapeReference;
    /// When there is one, the badge shows no text.
    std::string Icon;
    /// The season opens when this level, counted from 1, of that season is completed. Null when it is open at once.
    const SeasonConfig* AnchorSeason = nullptr;
    int AnchorLevelNumber = 0;

    void Describe(Archive& archive);
};

/// Under the label "chapters", in files named "Chapter 1" and so on.
struct ChapterConfig {
    std::string AssetName;
    std::string Name;
    std::string BgImage;
    /// May hold nulls.
    std::vector<const SeasonConfig*> Seasons;

    std::vector<const SeasonConfig*> NotNullSeasons() const;
    /// The number that the asset's name ends in, or 0.
    int Number() const;

    void Describe(Archive& archive);
};

}  // namespace velorun
