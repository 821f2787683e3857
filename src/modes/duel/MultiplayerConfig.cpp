/*
 * Reads the duel's tiers, rewards and levels from an archive, and fails it when they break a rule
 * that the rating code relies on.
 */
#include "modes/duel/MultiplayerConfig.hpp"

#include <algorithm>

#include "core/config/LevelConfig.hpp"
#include "engine/data/Archive.hpp"

namespace velorun {

void TierData::Describe(Archive& archive) {
    archive.Required("Rank", Rank);
    archive.Required("Tier", Tier);
    archive.Required("Sprite", Sprite);
    archive.Required("Color", Color);
}

void RankReward::Describe(Archive& archive) {
    archive.Required("Rank", Rank);
    RewardChoice::Describe(archive);
    if (GetReward().Amount() == 0) archive.Fail("the reward is empty");
}

void MultiplayerConfig::Describe(Archive& archive) {
    archive.Required("Tiers", Tiers);
    archive.Required("Rewards", Rewards);
    std::vector<std::string> names;
    archive.Required("Levels", names);
    for (const std::string& name : names) {
        Levels.push_back(LevelConfig::Find(name));
        if (!Levels.back()) archive.Fail("Levels: there is no level \"" + name + "\"");
    }

    if (Levels.empty()) archive.Fail("there must be a level to race on");
    // CurrentTier steps back one from the first tier above the score, so a score of 0 needs a tier
    // that starts there.
    if (Tiers.empty() || Tiers.front().Rank != 0) archive.Fail("the first tier must hold from 0");
    // The lookups by rating are binary searches and need this order. Equal ranks pass.
    if (!std::ranges::is_sorted(Tiers, {}, &TierData::Rank) ||
        !std::ranges::is_sorted(Rewards, {}, &RankReward::Rank)) {
        archive.Fail("tiers and rewards must rise by rank");
    }
}

}  // namespace velorun
