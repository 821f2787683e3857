#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.hpp"
#include "engine/audio/Dsp.hpp"

namespace velorun {

/// One note on the layer's instrument: held for `seconds`, then released.
std::vector<float> PlayNote(const ClipLayer& layer, float hertz, float seconds, WhiteNoise& noise);

}  // namespace velorun
