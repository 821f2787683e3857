/*
 * Carries one connection through lookup, dialling and talk to its end. Exchange drives all of it,
 * so nothing advances unless it is called; it hands over what Receive has gathered. Every failure
 * goes through End, which adds the cause as the final arrival.
 */
#include "platform/rooms/RelayLink.hpp"

#include <utility>

namespace velorun {

namespace {

constexpr int RelayPeer = 0;

/// A relay that floods the game cannot hold up its frame.
constexpr std::size_t MaxArrivalsPerExchange = 256;

}  // namespace

RelayLink::RelayLink(const Endpoint& relay, RoomProtocol::Packet greeting, std::chrono::milliseconds timeout)
    : _lookup(relay.Host, relay.Port), _greeting(std::move(greeting)), _timeout(timeout) {}

RelayLink::~RelayLink() {
    End(DisconnectCause::Lost);
}

std::vector<RelayLink::Arrival> RelayLink::Exchange(std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    // Set before the lookup, so that looking up and waiting for acknowledgement share one
    // allowance.
    const auto deadline = Clock::now() + wait;
    if (_state == State::LookingUp && _lookup.IsDone(wait)) Dial();
    // With nothing outstanding the loop below would stop at once; the ping gives it a reply to
    // wait for.
    if (_state == State::Open && wait.count() > 0 && _socket->IsAcknowledged(RelayPeer)) _socket->Ping(RelayPeer);
    for (Receive(); _socket && !_socket->IsAcknowledged(RelayPeer) && Clock::now() < deadline; Receive()) {
        _socket->Wait(std::chrono::milliseconds(1));
    }
    return std::exchange(_arrivals, {});
}

void RelayLink::Send(const RoomProtocol::Packet& packet) {
    // Outside Open the packet is silently dropped.
    if (_state == State::Open) _socket->Send(RelayPeer, packet);
}

void RelayLink::Close() {
    if (_state == State::Open) {
        // The state stays Open until Receive sees the disconnection, so Exchange must go on being
        // called.
        _socket->Close(RelayPeer);
    } else {
        End(DisconnectCause::Lost);
    }
}

void RelayLink::Dial() {
    if (const auto address = _lookup.FirstIpv4()) _socket = RoomSocket::Dial(*address);
    if (!_socket) return End(DisconnectCause::Unreachable);
    _socket->SetTimeout(RelayPeer, _timeout);
    _state = State::Dialling;
}

void RelayLink::Receive() {
    using Kind = RoomSocket::Event::Kind;
    // The socket is tested each time round because End resets it. Events beyond the limit wait for
    // the next Exchange.
    while (_socket && _arrivals.size() < MaxArrivalsPerExchange) {
        const auto event = _socket->Next();
        if (!event) return;
        if (event->What == Kind::Connected) {
            _state = State::Open;
            // Send needs the Open state, so that is set first.
            Send(_greeting);
        } else if (event->What == Kind::Disconnected) {
            End(_state == State::Open ? event->Cause : DisconnectCause::Unreachable);
        } else if (auto message = RoomProtocol::Decode(event->Packet)) {
            _arrivals.emplace_back(std::move(*message));
        } else {
            End(DisconnectCause::BrokeProtocol);
        }
    }
}

void RelayLink::End(DisconnectCause cause) {
    // Only the first call counts, so a link never reports two causes.
    if (std::exchange(_state, State::Ended) == State::Ended) return;
    if (_socket) _socket->Drop(RelayPeer, cause);
    _socket.reset();
    _arrivals.emplace_back(cause);
}

}  // namespace velorun
