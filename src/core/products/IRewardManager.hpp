#pragma once

#include <optional>
#include <vector>

#include "core/products/Product.hpp"

namespace velorun {

struct LevelConfig;

/// Hands products to the managers that own such things.
class IRewardManager {
public:
    virtual ~IRewardManager() = default;

    /// Grants at once, and shows nothing. To show them as cards, use `IPendingRewards`.
    virtual void Reward(const std::vector<Product>& products) = 0;

    /// Grants the sum of a race's coin lines, each of which has an `Amount`.
    template <class RaceRewardData>
    void Reward(const std::vector<RaceRewardData>& lines) {
        int coins = 0;
        for (const RaceRewardData& line : lines) coins += line.Amount;
        Reward({Currency{CurrencyType::Coin, coins}});
    }

    /// Owes the player a career level's reward now, and reveals it once the race has been left.
    virtual void RewardLevel(const LevelConfig& level) = 0;

    /// The first of the level's currency, blueprint, pack and part rewards that has an amount.
    virtual std::optional<Product> GetLevelReward(const LevelConfig& level) const = 0;
};

}  // namespace velorun
