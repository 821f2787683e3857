#pragma once

#include <string_view>

#include "core/config/CarId.hpp"
#include "core/flow/GameplayType.hpp"

namespace velorun {

struct LevelConfig;

/// Starts races without going through the lobby's screens, whatever is unlocked.
namespace RaceShortcut {

void Start(const LevelConfig& level, CarId car, GameplayType mode);

/// `name` is a level's, which is raced as in the career if it belongs to it, or a place's, for its endless road.
void Start(std::string_view name, CarId car);

}  // namespace RaceShortcut
}  // namespace velorun
