/*
 * Declares a row that stores just its goal's kind. Progress, colours and buttons are worked out
 * from the goals manager on each Init, so a change shows once Init runs again.
 */
#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/effects/SmartAnimation.hpp"
#include "modes/goals/DailyGoalsConfig.hpp"

namespace velorun {

class IDailyGoalsManager;
class ILobbyController;
struct ColorsConfig;

/// One daily goal's row.
class DailyGoalItem final : public Component {
public:
    void Init(const DailyGoalData& data);
    void AnimateCollect() const { _flash->Play(); }
    /// Opens the screen on which the goal can be worked at.
    void Go() const;

private:
    void Prepare() override;

    Child<Picture> _icon{*this, "goal-icon"};
    Child<Label> _titleText{*this, "title"};
    Child<Label> _countText{*this, "count"};
    Child<Label> _tokenText{*this, "tokens"};
    // Its fill runs from 0 to 1, the capped count divided by the goal's count.
    Child<Panel> _progressBar{*this, "progress/fill"};
    Child<Node> _tokenCell{*this, "prize"};
    Child<Node> _claimedMark{*this, "claimed"};
    Child<Button> _goButton{*this, "go"};
    // Shown between completing the goal and collecting its reward.
    Child<Button> _claimButton{*this, "claim"};
    Child<SmartAnimation> _flash{*this, "."};
    Inject<ColorsConfig> _colors;
    Inject<IDailyGoalsManager> _goals;
    Inject<ILobbyController> _lobbyController;
    // Value-initialised to the first kind, ClaimCardPackFromShop, until Init sets the real one.
    DailyGoal _goal{};
};

}  // namespace velorun
