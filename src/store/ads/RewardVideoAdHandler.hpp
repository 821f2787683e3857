#pragma once

#include <memory>
#include <string>

#include "engine/reactive/ReactiveProperty.hpp"
#include "platform/ads/IAdService.hpp"

namespace velorun {

/// One advertisement, from its load to the end of its view.
class IAdHandler {
public:
    virtual ~IAdHandler() = default;

    ReactiveProperty<bool> Available;
    /// True when the reward was earned.
    ReactiveCommand<bool> OnComplete;
    ReactiveCommand<> OnDispose;

    virtual void Init(const std::string& adUnitId) = 0;
    /// Does nothing unless it is loaded.
    virtual void Show() = 0;
    virtual void Dispose() = 0;
};

/// Turns a rewarded video's events into exactly one completion.
class RewardVideoAdHandler final : public IAdHandler {
public:
    explicit RewardVideoAdHandler(IAdService& service) : _service(service) {}

    void Init(const std::string& adUnitId) override;
    void Show() override;
    void Dispose() override;

private:
    void Handle(AdEvent event);
    void Complete(bool rewarded, std::string_view logText);

    IAdService& _service;
    std::unique_ptr<IRewardedAd> _ad;
    Owner _listening;
};

}  // namespace velorun
