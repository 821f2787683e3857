#pragma once

#include "engine/ui/Label.hpp"

namespace velorun {

class IGarageManager;

/// The garage's level, and the points that an action would add to it.
class GaragePointsLabel final : public Component {
public:
    void Init(int points) const;

private:
    Child<Label> _garageLevelText{*this, "garage-level-text"};
    Child<Label> _pointsText{*this, "garage-points"};
    Inject<IGarageManager> _garage;
};

}  // namespace velorun
