/*
 * Gives each goal kind its text key and ties the config's fields to their names in the data.
 */
#include "modes/goals/DailyGoalsConfig.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

// The enum's number is the index, so PlayAnyRace, number 1, gives "daily_goal_2". An appended kind
// needs a key here too, or `at` throws.
std::string_view DescriptionOf(DailyGoal goal) {
    static constexpr std::array Keys{"daily_goal_1", "daily_goal_2", "daily_goal_3", "daily_goal_4", "daily_goal_5",
                                     "daily_goal_6", "daily_goal_7", "daily_goal_8", "daily_goal_9"};
    return Keys.at(size_t(goal));
}

void DailyGoalData::Describe(Archive& archive) {
    archive.Required("Goal", Goal);
    archive.Count("Count", Count);
    archive.Count("TokenReward", TokenReward);
}

void DailyGoalsConfig::Describe(Archive& archive) {
    archive.Required("ComboRewardCar", ComboRewardCar);
    archive.Count("BlueprintCount", BlueprintCount);
    archive.Count("TokensAfter", TokensAfter);
    archive.Count("ComboCount", ComboCount);
    archive("Goals", Goals);
}

}  // namespace velorun
