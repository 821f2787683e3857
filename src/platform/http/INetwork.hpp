#pragma once

#include <string>

namespace velorun {

/// Where the game's server is, and whether this device can get there.
class INetwork {
public:
    virtual ~INetwork() = default;

    /// The base address, without a closing slash, such as "http://127.0.0.1:8750/velorun".
    virtual const std::string& ServerUrl() const = 0;

    /// Whether there is a route to the server, be it running or not. Loopback always has one. Never blocks.
    virtual bool IsReachable() = 0;
};

}  // namespace velorun
