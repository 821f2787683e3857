/*
 * Holds at most one relay and tries to start it on a fixed loopback address.
 */
#include "server/relay/LocalRelay.hpp"

#include "server/relay/Relay.hpp"

namespace velorun {

LocalRelay::LocalRelay(int port) : _address{"127.0.0.1", port} {}

LocalRelay::~LocalRelay() = default;

std::string LocalRelay::Address() const {
    return _address.Host + ":" + std::to_string(_address.Port);
}

void LocalRelay::HostIfFree() {
    if (!_relay) _relay = Relay::TryStart(_address, {.MaxClients = 32, .MaxRooms = 16});
}

bool LocalRelay::HostHasLeft(DisconnectCause cause) {
    if (_relay) return false;
    // Hosting is tried before the answer, since getting the port also shows that the other relay
    // is gone.
    HostIfFree();
    return cause == DisconnectCause::RelayStopped || _relay;
}

}  // namespace velorun
