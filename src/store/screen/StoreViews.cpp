#include "store/screen/StoreViews.hpp"

#include <fmt/format.h>

#include "core/localization/ILocalizationManager.hpp"

namespace velorun {

WaitUnits WaitUnits::Translated(const ILocalizationManager& texts, bool upper) {
    return {texts.GetText("short_hour", upper), texts.GetText("min", upper), texts.GetText("second", upper),
            texts.GetText("seconds", upper)};
}

std::string FormatWait(TimeSpan left, const WaitUnits& units) {
    const double seconds = left.TotalSeconds();
    if (seconds > 60) return fmt::format("{:02}{} {:02}{}", left.Hours(), units.Hour, left.Minutes(), units.Minute);
    return fmt::format("{} {}", int(seconds), seconds > 1 ? units.Seconds : units.Second);
}

std::string FreePacksLabel(const ILocalizationManager& texts, int inStock) {
    return texts.GetText("free", true) + (inStock > 1 ? fmt::format(" x{}", inStock) : "");
}

}  // namespace velorun
