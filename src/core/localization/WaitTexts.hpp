#pragma once

#include "engine/util/NumberExtensions.hpp"

namespace velorun {

class ILocalizationManager;

/// "d", "h", "m", "second" and "seconds" in the player's language, for `FormatWait`.
WaitUnits TranslatedWaitUnits(const ILocalizationManager& texts, bool upper);

}  // namespace velorun
