#pragma once

#include <memory>

#include "platform/rooms/RoomProtocol.hpp"
#include "platform/system/Endpoint.hpp"

namespace velorun {

class Relay;

/// How two games on one machine meet with no server: the first to search hosts a relay on loopback until it quits, and
/// the other finds the port taken and joins.
class LocalRelay {
public:
    explicit LocalRelay(int port = RoomProtocol::DefaultPort);
    ~LocalRelay();

    /// As "HOST:PORT".
    std::string Address() const;

    /// Call before each search.
    void HostIfFree();

private:
    Endpoint _address;
    std::unique_ptr<Relay> _relay;
};

}  // namespace velorun
