#pragma once

#include <stop_token>
#include <vector>

#include "engine/audio/ClipRecipe.hpp"

namespace velorun {

/// The recipe's samples, the same every time. What rings past the end of a loop comes round to its start, so the
/// seam cannot click. After a stop request the result is incomplete.
std::vector<float> Synthesise(const ClipRecipe& recipe, const std::stop_token& stop = {});

}  // namespace velorun
