#pragma once

#include <functional>
#include <string>

#include "core/config/CarId.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/reactive/Owner.hpp"
#include "engine/time/DateTime.hpp"

namespace velorun {

class IGarageManager;
class ILocalizationManager;

/// Follows the time until a car's empty tank is full again.
class RefillCountdown {
public:
    /// Calls `show` now and then every second, for the last time with zero. Replaces a running countdown.
    void Start(CarId car, std::function<void(TimeSpan)> show);
    void Stop() { _ticks.EndJobs(); }

    /// "01h 30m", or in the last minute "12 seconds".
    static std::string Format(TimeSpan left, const ILocalizationManager& texts, bool upperUnits);

private:
    Inject<IGarageManager> _garage;
    Owner _ticks;
};

}  // namespace velorun
