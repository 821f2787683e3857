#pragma once

#include <chrono>
#include <optional>
#include <variant>
#include <vector>

#include "platform/rooms/RoomSocket.hpp"
#include "platform/system/Endpoint.hpp"
#include "platform/system/HostLookup.hpp"

namespace velorun {

/// One connection to a relay: looking it up, dialling, talking, and hanging up without losing what was said.
class RelayLink {
public:
    /// A cause is the last thing that a link gives.
    using Arrival = std::variant<RoomProtocol::Message, DisconnectCause>;

    /// `greeting` is sent as soon as the relay answers.
    RelayLink(const Endpoint& relay, RoomProtocol::Packet greeting, std::chrono::milliseconds timeout);
    RelayLink(const RelayLink&) = delete;
    RelayLink& operator=(const RelayLink&) = delete;
    ~RelayLink();

    /// Sends and receives. With a `wait`, gives the relay up to that long to acknowledge all that has been sent.
    std::vector<Arrival> Exchange(std::chrono::milliseconds wait = {});

    void Send(const RoomProtocol::Packet& packet);

    /// Hangs up once what was sent has arrived, for which `Exchange` must be called until `HasEnded`.
    void Close();
    bool HasEnded() const { return _state == State::Ended; }

private:
    enum class State { LookingUp, Dialling, Open, Ended };

    void Dial();
    void Receive();
    void End(DisconnectCause cause);

    State _state = State::LookingUp;
    HostLookup _lookup;
    RoomProtocol::Packet _greeting;
    std::chrono::milliseconds _timeout;
    std::optional<RoomSocket> _socket;
    std::vector<Arrival> _arrivals;
};

}  // namespace velorun
