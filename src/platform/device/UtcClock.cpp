/*
 * Reads the system's time until `Set` fixes one, with a mutex around both so that threads can
 * share it.
 */
#include "platform/device/UtcClock.hpp"

namespace velorun {

const UtcClock& UtcClock::System() {
    static const UtcClock clock;
    return clock;
}

DateTime UtcClock::Now() const {
    const std::scoped_lock lock(_mutex);
    return _fixed ? *_fixed : DateTime::SystemNow();
}

void UtcClock::Set(DateTime now) {
    const std::scoped_lock lock(_mutex);
    _fixed = now;
}

}  // namespace velorun
