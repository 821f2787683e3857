#pragma once

#include "engine/time/Routine.hpp"
#include "engine/ui/ScrollView.hpp"
#include "modes/events/screens/EventKind.hpp"

namespace velorun {

class IGameManager;

/// The missions of the daily event that was just raced. When first shown, it visits each one that the race completed.
class EventRewardsPanel : public Component {
public:
    explicit EventRewardsPanel(bool special = false) : _events(special) {}

private:
    void Prepare() override { StartRoutine(*this, Present()); }
    Routine Present();

    Child<ScrollView> _scrollRect{*this, "."};
    Child<Node> _container{*this, "missions"};
    Inject<IGameManager> _gameManager;
    EventKind _events;
};

class SpecialEventRewardsPanel final : public EventRewardsPanel {
public:
    SpecialEventRewardsPanel() : EventRewardsPanel(true) {}
};

}  // namespace velorun
