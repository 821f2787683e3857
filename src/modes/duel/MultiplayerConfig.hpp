#pragma once

#include <string>
#include <vector>

#include "core/products/RewardChoice.hpp"
#include "engine/math/Color.hpp"

namespace velorun {

struct LevelConfig;

enum class Tier { Novice, Bronze, Silver, Gold, Platinum, Diamond, Legend };

struct TierData {
    /// The rating from which the tier holds.
    int Rank = 0;
    velorun::Tier Tier = Tier::Novice;
    std::string Sprite;
    velorun::Color Color;

    void Describe(Archive& archive);
};

struct RankReward : RewardChoice {
    /// The rating that earns it.
    int Rank = 0;

    void Describe(Archive& archive);
};

struct MultiplayerConfig {
    // Both rise by rank, and the first tier holds from 0.
    std::vector<TierData> Tiers;
    std::vector<RankReward> Rewards;
    /// Peers name a level by its place in this list, so only ever append.
    std::vector<const LevelConfig*> Levels;

    void Describe(Archive& archive);
};

}  // namespace velorun
