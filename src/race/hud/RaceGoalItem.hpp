#pragma once

#include "engine/ui/Label.hpp"

namespace velorun {

class IRaceGoalsController;
struct ColorsConfig;
struct Flag;

/// A line that follows one career goal through the race, and turns green when it is met.
class RaceGoalItem final : public Component {
public:
    void Init(const Flag& flag);

private:
    void Refresh();
    void SetCompleted();

    Child<Graphic> _icon{*this, "icon"};
    Child<Label> _text{*this, "progress"};
    Inject<IRaceGoalsController> _goals;
    Inject<ColorsConfig> _colors;
    const Flag* _flag = nullptr;
    Subscription _updates;
};

}  // namespace velorun
