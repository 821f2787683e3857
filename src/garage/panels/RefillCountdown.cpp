#include "garage/panels/RefillCountdown.hpp"

#include <fmt/format.h>

#include "core/localization/ILocalizationManager.hpp"
#include "engine/time/Timers.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

void RefillCountdown::Start(CarId car, std::function<void(TimeSpan)> show) {
    Stop();
    // It reads the clock rather than counting ticks, so a video or a sleeping machine cannot put it out.
    const auto tick = [this, car, show = std::move(show)] {
        const TimeSpan left = std::max(_garage->GetFuelRefillTime(car), TimeSpan());
        if (left == TimeSpan()) Stop();
        show(left);
    };
    Interval(_ticks, 1, tick);
    tick();
}

std::string RefillCountdown::Format(TimeSpan left, const ILocalizationManager& texts, bool upperUnits) {
    if (left.TotalSeconds() > 60) {
        return fmt::format("{:02}{} {:02}{}", left.Hours(), texts.GetText("short_hour", upperUnits), left.Minutes(),
                           texts.GetText("min", upperUnits));
    }
    const int seconds = int(left.TotalSeconds());
    return fmt::format("{} {}", seconds, texts.GetText(seconds < 2 ? "second" : "seconds"));
}

}  // namespace velorun
