#include "store/rewards/RevealPopup.hpp"

namespace velorun {

void RevealPopup::Prepare() {
    BasePopup::Prepare();
    const auto scrollToEnd = [this] { _scrollRect->ScrollTo(_scrollRect->MaxOffset()); };
    const auto offerNext = [this, scrollToEnd] {
        _tapToSkipText->SetActive(false);
        _nextButton->SetActive(true);
        scrollToEnd();
    };
    _rewardingContainer->OnAnimateCard.Subscribe(*this, scrollToEnd);
    _rewardingContainer->OnSkip.Subscribe(*this, offerNext);
    _rewardingContainer->OnFinish.Subscribe(*this, offerNext);
    _nextButton->Clicked.Subscribe(*this, [this] { Hide(); });
    // However the popup is made to close, the player gets the rest.
    OnHide.Subscribe(*this, [this] { _rewardingContainer->GrantRest(); });
}

}  // namespace velorun
