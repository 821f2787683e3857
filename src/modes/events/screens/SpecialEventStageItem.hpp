/*
 * Declares a stage card whose look is set wholly by Init. The card stores no stage of its own: the
 * press handler holds the reference.
 */
#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "modes/events/screens/RewardCells.hpp"

namespace velorun {

class IGameManager;
class ILocalizationManager;
class IScreenManager;
class ISpecialEventsManager;
struct SpecialEventStageConfig;

/// One rung of the special event's ladder.
class SpecialEventStageItem final : public Component {
public:
    /// `number` counts from 1.
    void Init(const SpecialEventStageConfig& stage, int number);

private:
    Child<Node> _lockedContainer{*this, "locked"};
    Child<Node> _completedContainer{*this, "completed"};
    // Marks a stage that is open but not yet completed.
    Child<Node> _nextMark{*this, "next-up"};
    Child<RewardCells> _rewards{*this, "rewards"};
    Child<Picture> _carIcon{*this, "car"};
    Child<Label> _label{*this, "number"};
    Child<Label> _nameText{*this, "name"};
    // Takes the place of the name while the stage is locked.
    Child<Label> _lockedLabel{*this, "locked-text"};
    Child<Button> _button{*this, "card"};
    Inject<IGameManager> _gameManager;
    Inject<ILocalizationManager> _localization;
    Inject<IScreenManager> _screenManager;
    Inject<ISpecialEventsManager> _specialEvents;
    // Kept as a member so that a repeated Init can dispose of the previous handler.
    Subscription _click;
};

}  // namespace velorun
