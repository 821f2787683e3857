#pragma once

#include "engine/ui/Label.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "modes/events/screens/EventKind.hpp"

namespace velorun {

/// One goal of a mission.
class EventMissionGoalItem final : public Component {
public:
    void Init(const Flag& flag) const;

private:
    Child<Label> _text{*this, "text"};
};

/// A mission of a daily event: its goals, its reward and how often it has been completed.
class EventMissionItem : public Component {
public:
    explicit EventMissionItem(bool special = false) : _events(special) {}

    /// Makes the item of this kind of event.
    static EventMissionItem& Create(Node& parent, bool special);

    /// With `willPlayAnim` it shows the count from before the last completion.
    void Init(const EventMission& mission, bool willPlayAnim);
    /// Flashes white. With `initInMiddle` the present count appears under the flash.
    void Animate(bool initInMiddle);

    const EventMission* Mission() const { return _mission; }

private:
    Child<Node> _progressContainer{*this, "progress"};
    Child<Node> _completedContainer{*this, "completed"};
    Child<Node> _itemsContainer{*this, "goals"};
    Child<ProductItem> _rewardItem{*this, "reward"};
    Child<Label> _startCountText{*this, "start-count"};
    Child<Label> _progressCountText{*this, "progress-count"};
    Child<Label> _completedCountText{*this, "completed-count"};
    Child<Label> _skipPriceText{*this, "skip-price"};
    Child<Node> _skipButton{*this, "skip"};
    EventKind _events;
    const EventMission* _mission = nullptr;
};

class SpecialEventMissionItem final : public EventMissionItem {
public:
    SpecialEventMissionItem() : EventMissionItem(true) {}
};

using SpecialEventMissionGoalItem = EventMissionGoalItem;

}  // namespace velorun
