#pragma once

#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"

namespace velorun {

class IXpManager;

/// Starts from the player's XP as it is at `Init`, and moves to the present one when it is shown.
class XpLevelPanel final : public Component {
public:
    void Init(int points);

private:
    void OnEnable() override;
    Tween FillTo(float share);

    Child<Label> _levelText{*this, "xp-level"};
    Child<Label> _addPointsText{*this, "xp-points"};
    Child<Panel> _levelProgress{*this, "fill"};
    Inject<IXpManager> _xp;
    int _level = 0;
};

}  // namespace velorun
