#include <algorithm>

#include "modes/career/GoalItem.hpp"
#include "race/goals/IRaceGoalsController.hpp"
#include "race/level/ILevelController.hpp"

namespace velorun {

/// Lists the goals of the race's level, green where this race or an earlier one has met them.
class GoalList final : public Component {
    void Prepare() override {
        for (const Flag& flag : _level->Flags())
            Instantiate<GoalItem>(GetNode()).Init(flag, std::ranges::count(_goals->CompletedGoals(), &flag) > 0);
    }

    Inject<ILevelController> _level;
    Inject<IRaceGoalsController> _goals;
};

const ComponentType<GoalList> GoalListType;

}  // namespace velorun
