/*
 * Turns the player's own speed, acceleration and nitro into the figures the opponents race with.
 * The race condition is looked at first; only when it is neither critical nor normal do the mode
 * and the outclassing check matter.
 */
#include "race/level/OpponentStrength.hpp"

#include "engine/base/Random.hpp"

namespace velorun {
namespace {

/// Beyond this lead in rank the opponents stop keeping up with the player, and drive their cars as they are.
constexpr int OutclassingLead = 150;

float Around(float value, float least, float most) {
    return Random::Shared().Range(value + least, value + most);
}

}  // namespace

bool OpponentStrength::IsOutclassed() const {
    return RankDifference > OutclassingLead;
}

float OpponentStrength::Speed(const CarConfig& opponent) const {
    const float player = Player.TopSpeed().Value;
    // A critical race adds the rank gap, held between 25 and 100: a gap of 10 adds 25, 60 adds 60,
    // 300 adds 100.
    if (Condition == RaceCondition::Critical) return player + static_cast<float>(std::clamp(RankDifference, 25, 100));
    if (Condition == RaceCondition::Normal) return player + 10;
    if (Mode == GameplayType::Tower) return opponent.MaxSpeed;
    // Outclassed opponents get no more than their own car's top speed: player 200 and opponent 170
    // give 170, not 185.
    return IsOutclassed() ? std::min(player - 15, opponent.MaxSpeed) : player - 15;
}

float OpponentStrength::Acceleration(const CarConfig& opponent) const {
    const float player = Player.Acceleration().Value;
    if (Condition == RaceCondition::Critical) return Around(player, 10, 25);
    if (Condition == RaceCondition::Normal) return Around(player, 2, 7);
    return KeepsUp() ? Around(player, -10, 5) : opponent.Acceleration();
}

float OpponentStrength::Nitro(const CarConfig& opponent) const {
    const float player = Player.Nitro().Value;
    if (Condition == RaceCondition::Critical) return player + 25;
    if (Condition == RaceCondition::Normal) return player + 10;
    return KeepsUp() ? Around(player, -10, 0) : opponent.GetSpecValue(SpecType::Nitro);
}

}  // namespace velorun
