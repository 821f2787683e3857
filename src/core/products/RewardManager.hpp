/*
 * Declares the service that pays out rewards, either at once or through the pending rewards. It
 * keeps no state of its own beyond the injected managers, and the public methods do their work
 * through the private `Grant` overloads or `IPendingRewards`.
 */
#pragma once

#include "core/products/IRewardManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IAccountManager;
class IDailyEventsManager;
class IGarageManager;
class IInventoryManager;
class IMultiplayerManager;
class IPackManager;
class IPendingRewards;
class ISpecialEventsManager;

class RewardManager final : public IRewardManager, public Service {
public:
    void Reward(const std::vector<Product>& products) override;
    void RewardLevel(const LevelConfig& level) override;
    // Changes nothing, so it can also be used to show a level's reward beforehand.
    std::optional<Product> GetLevelReward(const LevelConfig& level) const override;

private:
    // `Reward` visits the variant and lets overload resolution choose among these. A new kind in
    // `Product::Kinds` therefore needs its own overload before `Reward` compiles.
    void Grant(const Currency& currency);
    void Grant(const Blueprint& blueprint);
    void Grant(const ImportPartCard& part);
    void Grant(const Pack& pack);
    void Grant(const Fuel& fuel);
    void Grant(const Ticket& ticket);

    Inject<IAccountManager> _account;
    Inject<IDailyEventsManager> _dailyEvents;
    Inject<ISpecialEventsManager> _specialEvents;
    Inject<IGarageManager> _garage;
    Inject<IInventoryManager> _inventory;
    Inject<IMultiplayerManager> _multiplayer;
    Inject<IPackManager> _packs;
    Inject<IPendingRewards> _pending;
};

}  // namespace velorun
