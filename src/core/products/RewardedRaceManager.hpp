#pragma once

#include <vector>

#include "core/products/Product.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class Car;
class IGameManager;
class IPendingRewards;

class IRewardedRaceManager {
public:
    virtual ~IRewardedRaceManager() = default;

    /// What finishing the next rewarded race earns. Its result empties the list, won or lost.
    std::vector<Product> Products;

    virtual void HandleRaceResults(const Car& car) = 0;
};

class RewardedRaceManager final : public IRewardedRaceManager, public Service {
public:
    void HandleRaceResults(const Car& car) override;

private:
    Inject<IGameManager> _game;
    Inject<IPendingRewards> _pending;
};

}  // namespace velorun
