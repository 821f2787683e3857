#pragma once

#include <mutex>
#include <optional>

#include "engine/time/DateTime.hpp"

namespace velorun {

/// The system's clock, until it is given a time of its own. Any thread may read it, so the game and the server in its
/// process can share one.
class UtcClock {
public:
    /// One that is never set.
    static const UtcClock& System();

    DateTime Now() const;

    /// From here on the clock stands at the last time that it was given. Virtual time calls this every frame.
    void Set(DateTime now);

private:
    mutable std::mutex _mutex;
    std::optional<DateTime> _fixed;
};

}  // namespace velorun
