#pragma once

#include "engine/ui/ScrollView.hpp"
#include "lobby/effects/SmartAnimation.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "store/rewards/RewardingContainer.hpp"

namespace velorun {

/// What the rewards and the pack popups share: a row of cards that scrolls as it grows, and a way on once it is full.
class RevealPopup : public BasePopup {
protected:
    void Prepare() override;

    Child<RewardingContainer> _rewardingContainer{*this, "cards"};
    Child<SmartAnimation> _flash{*this, "."};

private:
    Child<ScrollView> _scrollRect{*this, "row"};
    Child<Node> _tapToSkipText{*this, "skip-hint"};
    Child<Button> _nextButton{*this, "next"};
};

}  // namespace velorun
