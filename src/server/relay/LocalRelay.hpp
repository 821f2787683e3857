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

    /// Call when the link to the relay ends so. Whether the game that hosted the relay took it along as it quit: it
    /// stops its relay only then, and a killed one frees the port. This game hosts the relay from then on.
    bool HostHasLeft(DisconnectCause cause);

private:
    Endpoint _address;
    std::unique_ptr<Relay> _relay;
};

}  // namespace velorun
