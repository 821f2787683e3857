#pragma once

#include <string>

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

/// Keeps one rewarded video loaded. It grants nothing: whoever offers the video gives its own reward.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    /// A saved flag for a player who has paid to be rid of advertisements.
    virtual bool Purchased() const = 0;
    virtual void SetPurchased(bool purchased) = 0;

    virtual const ReactiveProperty<bool>& VideoAdReady() const = 0;
    /// True when the reward was earned; false when a video failed to load or to show, or was closed early.
    virtual const ReactiveCommand<bool>& RewardVideoAdCompleted() const = 0;
    /// Fires once, with the device's advertising identifier.
    virtual const ReactiveCommand<std::string>& IDFASet() const = 0;

    /// Does nothing unless a video is ready.
    virtual void ShowRewardVideo() = 0;
};

}  // namespace velorun
