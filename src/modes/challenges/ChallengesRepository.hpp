#pragma once

#include <vector>

#include "engine/data/Archive.hpp"
#include "modes/challenges/ChallengeConfig.hpp"

namespace velorun {

struct ChallengesRepository {
    struct Challenge {
        ChallengeType Type = ChallengeType::Spins;
        /// The tiers that have been claimed, and so the index of the current one.
        int CollectedGoals = 0;
        int Value = 0;

        void Describe(Archive& archive) {
            archive("Type", Type);
            archive.Count("CollectedGoals", CollectedGoals);
            archive.Count("Value", Value);
        }
    };

    /// Only the counters that have been touched.
    std::vector<Challenge> Challenges;

    void Describe(Archive& archive) { archive("Challenges", Challenges); }
};

}  // namespace velorun
