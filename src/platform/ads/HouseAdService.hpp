#pragma once

#include "engine/inject/Inject.hpp"
#include "platform/ads/IAdService.hpp"

namespace velorun {

class SceneManager;

/// Shows the game's own short advertisement, which needs no network and tracks nobody. A unit id names its template.
class HouseAdService final : public IAdService, public Service {
public:
    void Connect(Owner& owner, std::function<void(const std::string&)> done) override;
    void RequestAdvertisingId(Owner& owner, std::function<void(const AdvertisingId&)> done) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) override;

private:
    Inject<SceneManager> _scenes;
};

}  // namespace velorun
