#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

enum class AdEvent { Loaded, FailedToLoad, Shown, FailedToShow, UserRewarded, Closed };

/// One video, good for one view. A view that earns the reward reports `UserRewarded` and then `Closed`.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    ReactiveCommand<AdEvent> Happened;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

struct AdvertisingId {
    std::string Value;
    bool TrackingEnabled = false;
    std::string Error;
};

/// Whoever supplies rewarded videos. Every answer comes on a later frame, and every failure is an event.
class IAdService {
public:
    virtual ~IAdService() = default;

    /// Calls back with an empty text, or with what went wrong.
    virtual void Connect(Owner& owner, std::function<void(const std::string& error)> done) = 0;
    virtual void RequestAdvertisingId(Owner& owner, std::function<void(const AdvertisingId&)> done) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
};

}  // namespace velorun
