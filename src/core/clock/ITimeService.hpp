#pragma once

#include <algorithm>

#include "engine/reactive/ReactiveCommand.hpp"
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
    /// Fired when the clock, once set, is set again, as when the server's date replaces the device's. Dates saved
    /// under the earlier clock may then need bringing back.
    virtual const ReactiveCommand<>& Corrected() const = 0;
    /// When the clock was first ever set on this device.
    virtual DateTime InstallDate() const = 0;

    bool ItsTime(DateTime time) const { return Time() >= time; }

    /// A saved due date, brought back to no later than `longestWait` from now: a clock that ran ahead when it was
    /// saved must not make a wait longer than its rule allows. Owners keep the result, so that the wait counts down
    /// from there. Unchanged while the clock is unset.
    DateTime BoundedDue(DateTime due, TimeSpan longestWait) const {
        return TimeSet().Value() ? std::min(due, Time() + longestWait) : due;
    }

    /// Asks the server for the time again.
    virtual void Synchronize() = 0;
};

}  // namespace velorun
