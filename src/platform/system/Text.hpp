#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velorun {

/// A player's name made fit to pass on: without control characters, and cut between characters to at most `maxBytes`.
std::string CleanName(std::string_view name, std::size_t maxBytes);

}  // namespace velorun
