#pragma once

#include "engine/reactive/ReactiveProperty.hpp"
#include "engine/time/DateTime.hpp"

namespace velorun {

/// The trusted clock, in UTC, which every rule about dates reads. It is set from the server, not from the device.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    /// Moves in whole seconds. The zero date until the clock is set.
    virtual DateTime Time() const = 0;
    virtual const ReactiveProperty<bool>& TimeSet() const = 0;
    /// When the clock was first ever set on this device.
    virtual DateTime InstallDate() const = 0;

    bool ItsTime(DateTime time) const { return Time() >= time; }

    /// Asks the server for the time again.
    virtual void Synchronize() = 0;
};

}  // namespace velorun
