#pragma once

#include <vector>

namespace velorun {

struct CarConfig;
struct LevelConfig;
struct SeasonLevel;

/// Every level of the running game's career, in order.
std::vector<const LevelConfig*> CareerLevels();

bool Allows(const SeasonLevel& level, const CarConfig& car);

}  // namespace velorun
