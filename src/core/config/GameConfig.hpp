#pragma once

#include <vector>

#include "core/config/CarId.hpp"
#include "engine/data/Archive.hpp"

namespace velorun {

/// The share of the wait for fuel that one video takes away, for cars of one rarity and number of stars.
struct CarFuelAdReduceTime {
    velorun::Rarity Rarity = Rarity::Common;
    int Stars = 0;
    int Percents = 0;

    void Describe(Archive& archive) {
        archive.Required("Rarity", Rarity);
        archive.Required("Stars", Stars);
        archive.Within("Percents", Percents, 0, 100);
    }
};

struct GameConfig {
    /// The car that is selected at every start.
    velorun::CarId CarId = CarId::Camry;
    /// Tokens for each minute that a refill skips.
    float CostForFuelMinute = 0;
    std::vector<CarFuelAdReduceTime> CarFuelAdReduceTimes;

    void Describe(Archive& archive) {
        archive("CarId", CarId);
        archive("CostForFuelMinute", CostForFuelMinute);
        archive("CarFuelAdReduceTimes", CarFuelAdReduceTimes);
    }
};

}  // namespace velorun
