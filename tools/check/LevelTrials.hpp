#pragma once

#include <filesystem>
#include <string>

namespace velorun {

/// Races the career levels on all cores, and prints a line for each. False on any miss. `filter` names one level or
/// one place, or is empty.
///
/// The autopilot must earn every flag in the level's example car within a few tries, and must finish in the slowest
/// stock car; the opponents must get home; a car far under the rank must lose; and beyond the first season the throttle
/// alone must not earn all the flags.
bool RunLevelTrials(const std::filesystem::path& content, const std::string& filter);

}  // namespace velorun
