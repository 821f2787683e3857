#pragma once

#include <string>
#include <vector>

#include "core/config/LevelConfig.hpp"
#include "core/products/RewardChoice.hpp"

namespace velorun {

/// A ladder of races, under the label "tower_configs". The files' order is the order in which the towers open.
struct TowerConfig {
    struct Stage : RewardChoice {
        /// The opponents, in grid order. The first one stands for the stage.
        std::vector<CarId> Cars;
        const velorun::LevelConfig* LevelConfig = nullptr;

        void Describe(Archive& archive);
    };

    std::string AssetName;
    int Priority = 0;
    /// Shown as it is in the list of towers.
    std::string Title;
    std::string TitleKey;
    std::string Description;
    std::string BgImage;
    /// From the ground up. Never empty.
    std::vector<Stage> Stages;
    /// The stage of the next or current race. Set by the tower's screen, and never saved.
    mutable const Stage* SelectedStage = nullptr;

    /// Names the tower in the saved record.
    const std::string& Id() const { return AssetName; }
    int LastStageIndex() const { return int(Stages.size()) - 1; }

    void Describe(Archive& archive);
};

}  // namespace velorun
