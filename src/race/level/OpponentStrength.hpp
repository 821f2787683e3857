#pragma once

#include "core/config/CarConfig.hpp"
#include "core/flow/GameplayType.hpp"
#include "garage/CarSpecs.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

/// How good the opponents are, measured from the player's car: better when it is under the race's rank, and a little
/// worse when it is not. Values with a range are drawn anew on every call.
struct OpponentStrength {
    CarSpecs Player;
    GameplayType Mode = GameplayType::Career;
    RaceCondition Condition = RaceCondition::Good;
    /// How far the player's rank is from the race's, either way.
    int RankDifference = 0;

    float Speed(const CarConfig& opponent) const;
    float Acceleration(const CarConfig& opponent) const;
    float Nitro(const CarConfig& opponent) const;

private:
    bool IsOutclassed() const;
    bool KeepsUp() const { return Mode == GameplayType::Career && !IsOutclassed(); }
};

}  // namespace velorun
