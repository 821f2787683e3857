/*
 * Declares the service that outlives the single-use video handlers and passes their events on to
 * lasting subscribers. It owns at most one handler at a time and swaps it in LoadRewardVideo.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "store/ads/IAdsManager.hpp"
#include "store/ads/RewardVideoAdHandler.hpp"

namespace velorun {

class IAssetsManager;
class IPreferencesService;

class AdsManager final : public IAdsManager, public Service {
public:
    void Initialize() override;

    bool Purchased() const override;
    void SetPurchased(bool purchased) override;
    const ReactiveProperty<bool>& VideoAdReady() const override { return _videoAdReady; }
    const ReactiveCommand<bool>& RewardVideoAdCompleted() const override { return _completed; }
    const ReactiveCommand<std::string>& IDFASet() const override { return _idfaSet; }
    void ShowRewardVideo() override;

private:
    void OnConnected();
    void LoadRewardVideo();

    Inject<IAdService> _service;
    Inject<IAssetsManager> _assets;
    Inject<IPreferencesService> _preferences;
    ReactiveProperty<bool> _videoAdReady;
    ReactiveCommand<bool> _completed;
    ReactiveCommand<std::string> _idfaSet;
    std::string _unitId;
    // Null until the ad service has connected, which is why ShowRewardVideo checks it.
    std::unique_ptr<IAdHandler> _handler;
    // Owns the subscriptions to the current handler only. They can thus be ended at each swap
    // without touching the reload timer, which belongs to the manager itself.
    Owner _relay;
};

}  // namespace velorun
