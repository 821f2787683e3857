#pragma once

#include <string>
#include <vector>

namespace velorun {

namespace PlayerNames {

/// First names for computer opponents, from config/PlayerNames.json. No name comes twice.
std::vector<std::string> GetRandomUniqueNames(int count);

}  // namespace PlayerNames

}  // namespace velorun
