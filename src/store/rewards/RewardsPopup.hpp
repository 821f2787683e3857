#pragma once

#include "store/rewards/RevealPopup.hpp"

namespace velorun {

/// Reveals and grants what the player is owed. Show it through `IPendingRewards`.
class RewardsPopup final : public RevealPopup {
public:
    void Init(IPendingRewards::Debt debt) const;

private:
    void Prepare() override;
};

}  // namespace velorun
