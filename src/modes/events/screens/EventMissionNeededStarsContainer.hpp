#pragma once

#include "engine/ui/Button.hpp"
#include "lobby/widgets/InfoPanel.hpp"
#include "lobby/widgets/StarsContainer.hpp"

namespace velorun {

struct ColorsConfig;

/// Stands before a mission that asks for a car of so many stars.
class EventMissionNeededStarsContainer final : public Component {
public:
    void Init(int stars) const;

private:
    void Prepare() override { _infoPanel->OpenWith(*_infoButton); }

    Child<StarsContainer> _stars{*this, "stars"};
    Child<InfoPanel> _infoPanel{*this, "bubble"};
    Child<Button> _infoButton{*this, "stars-info"};
    Inject<ColorsConfig> _colors;
};

using SpecialEventMissionNeededStarsContainer = EventMissionNeededStarsContainer;

}  // namespace velorun
