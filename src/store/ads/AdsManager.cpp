/*
 * Keeps a rewarded video on hand by running one handler after another. Initialize picks the unit
 * id and connects, OnConnected starts the first load, and the end of each handler starts a timer
 * that loads the next. The handler's events are relayed to this object's own commands, so
 * subscribers stay attached while handlers come and go.
 */
#include "store/ads/AdsManager.hpp"

#include <algorithm>

#include "core/assets/AssetsManager.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "engine/base/Log.hpp"
#include "engine/time/Timers.hpp"
#include "store/ads/AdsConfig.hpp"

namespace velorun {
namespace {

constexpr const char* PurchasedKey = "AdsPurchasedStatusKey";
constexpr float ReloadSeconds = 3;

}  // namespace

void AdsManager::Initialize() {
    const auto& config = _assets->GetAsset<AdsConfig>("AdsConfig");
    // With videos off no handler is ever made, so ShowRewardVideo does nothing, and a config
    // without a RewardAd is accepted.
    if (!config.EnableForDevices) return;
    const auto rewarded = std::ranges::find(config.Ads, AdType::RewardAd, &AdData::AdType);
    if (rewarded == config.Ads.end()) throw ContentError("config/AdsConfig.json", "there is no RewardAd");
    _unitId = rewarded->UnitId();

    _service->Connect(*this, [this](const std::string& error) {
        error.empty() ? OnConnected() : Log::Error("no videos in this run: {}", error);
    });
}

void AdsManager::OnConnected() {
    Log::Debug("Ads Initialized");
    _service->RequestAdvertisingId(*this, [this](const AdvertisingId& id) {
        _idfaSet.Execute(id.Value);
        Log::Debug("advertisingId {} {} {}", id.Value, id.TrackingEnabled ? "True" : "False", id.Error);
    });
    LoadRewardVideo();
}

void AdsManager::LoadRewardVideo() {
    // Ends the subscriptions to the previous handler before the next line but one replaces it.
    _relay.EndJobs();
    _handler = std::make_unique<RewardVideoAdHandler>(*_service);
    _handler->Available.Subscribe(_relay, [this](bool available) { _videoAdReady.Set(available); });
    _handler->OnComplete.Subscribe(_relay, [this](bool rewarded) { _completed.Execute(rewarded); });
    // The wait also keeps the handler from being destroyed inside its own Dispose call. A load
    // that fails at second 10 is tried again at about second 13, for as long as loads go on
    // failing.
    _handler->OnDispose.Subscribe(_relay,
                                  [this] { SecondsTimer(*this, ReloadSeconds, [this] { LoadRewardVideo(); }); });
    _handler->Init(_unitId);
}

void AdsManager::ShowRewardVideo() {
    if (_handler) _handler->Show();
}

bool AdsManager::Purchased() const {
    return _preferences->LoadBool(PurchasedKey);
}

void AdsManager::SetPurchased(bool purchased) {
    _preferences->Save(PurchasedKey, purchased);
}

}  // namespace velorun
