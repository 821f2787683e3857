/*
 * Fills WaitUnits by position, so the lookups must stay in the order day, hour, minute, second,
 * seconds.
 */
#include "core/localization/WaitTexts.hpp"

#include "core/localization/ILocalizationManager.hpp"

namespace velorun {

WaitUnits TranslatedWaitUnits(const ILocalizationManager& texts, bool upper) {
    return {texts.GetText("short_day", upper), texts.GetText("short_hour", upper), texts.GetText("min", upper),
            texts.GetText("second", upper), texts.GetText("seconds", upper)};
}

}  // namespace velorun
