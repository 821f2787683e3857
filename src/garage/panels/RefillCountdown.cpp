#include "garage/panels/RefillCountdown.hpp"

#include "core/localization/WaitTexts.hpp"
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
    return FormatWait(left, TranslatedWaitUnits(texts, upperUnits));
}

}  // namespace velorun
