#pragma once

#include <chrono>
#include <string>

namespace velorun {

/// How often a client may do something: `PerSecond` for ever, and `Burst` at once.
struct Rate {
    double PerSecond = 0;
    double Burst = 0;
};

struct RelayLimits {
    int MaxClients = 4000;  ///< At most 4095.
    /// So that one script cannot take every place. A few players may share an address, but not so many at once.
    int ClientsPerAddress = 64;
    /// A proxy in front, such as nginx's `stream`, through which every player comes: it has no share of its own.
    std::string Proxy;
    int MaxRooms = 2000;
    int MaxCachedEvents = 16;  ///< For each player.

    /// A client that raises more is dropped.
    Rate Events{20, 100};

    /// Those over the rate are not passed on. The burst lets a whole race through when it is played on virtual time.
    Rate Moves{100, 4000};

    /// How long a client may be silent, or connected without joining.
    std::chrono::milliseconds Timeout = std::chrono::seconds(5);
};

}  // namespace velorun
