#pragma once

#include <string_view>
#include <vector>

#include "core/config/CarId.hpp"

namespace velorun {

class Archive;

/// These numbers are stored in saves: only ever append. The two "Win" goals count any finish.
// clang-format off
enum class DailyGoal {
    ClaimCardPackFromShop, PlayAnyRace, UpgradeCars, PlayDailyEvents, PurchaseAtRiseStore, ApplyImportPart,
    PlayEndlessRace, WinCarTowersRace, WinMultiplayerRace,
};
// clang-format on

/// The key of the goal's text.
std::string_view DescriptionOf(DailyGoal goal);

struct DailyGoalData {
    DailyGoal Goal = DailyGoal::ClaimCardPackFromShop;
    int Count = 1;
    int TokenReward = 5;

    void Describe(Archive& archive);
};

struct DailyGoalsConfig {
    /// The combo pays this car's blueprints, and `TokensAfter` tokens once it needs no more.
    CarId ComboRewardCar = CarId::Camry;
    int BlueprintCount = 0;
    int TokensAfter = 0;
    /// How many goals of one day make the combo.
    int ComboCount = 0;
    /// Each kind at most once.
    std::vector<DailyGoalData> Goals;

    void Describe(Archive& archive);
};

}  // namespace velorun
