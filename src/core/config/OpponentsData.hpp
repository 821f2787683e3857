#pragma once

#include <vector>

#include "core/config/PlayerData.hpp"
#include "engine/data/Archive.hpp"

namespace velorun {

/// The listed opponents, or `Count` made-up ones when there is no list and `GenerateRandom` is set.
struct OpponentsData {
    std::vector<PlayerData> Opponents;
    bool GenerateRandom = true;
    int Count = 3;

    void Describe(Archive& archive) {
        archive("Opponents", Opponents);
        archive("GenerateRandom", GenerateRandom);
        archive("Count", Count);
    }
};

}  // namespace velorun
