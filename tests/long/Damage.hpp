#pragma once

#include <string>
#include <vector>

namespace velorun {

// clang-format off
enum class Damage { Truncated, WrongShape, TextForValue, Negative, JustTooMany, Billion, Largest, Beyond, OddText, FirstDate, LastDate };
// clang-format on

/// Copies of a JSON text that are harmed in this way. Values are replaced one field name at a time, because a record
/// that is refused for one field would hide what another does.
std::vector<std::string> DamagedCopies(const std::string& json, Damage damage);

}  // namespace velorun
