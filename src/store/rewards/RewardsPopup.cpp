/*
 * Passes the debt to the container and makes its first card wait out the full-white flash, then
 * adds a line before each new card once the row has children.
 */
#include "store/rewards/RewardsPopup.hpp"

namespace velorun {

const ComponentType<RewardsPopup> RewardsPopupType;

void RewardsPopup::Init(IPendingRewards::Debt debt) const {
    _rewardingContainer->StartTime = _flash->FullWhiteDuration;
    _rewardingContainer->Init(debt);
}

void RewardsPopup::Prepare() {
    RevealPopup::Prepare();
    _flash->Play();
    _rewardingContainer->OnNewProduct.Subscribe(*this, [this] {
        Node& row = _rewardingContainer->GetNode();
        if (row.ChildCount() > 0) Instantiate("RewardLine", row);
    });
}

}  // namespace velorun
