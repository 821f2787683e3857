#pragma once

#include <filesystem>

namespace velorun {

/// Plays the career from a fresh start to its end as a player who never pays: real races, real prices, real fuel.
/// Prints races and days for each chapter.
///
/// False when the player gets stuck, has to grind or wait in the first chapter, or ends without every car.
bool RunCareer(const std::filesystem::path& content);

}  // namespace velorun
