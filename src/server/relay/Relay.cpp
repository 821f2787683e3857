/*
 * Runs the relay on a thread of its own, which handles clients and rooms without a lock. Its loop
 * takes events from the socket: a connection is admitted, a packet obeyed and a disconnection
 * forgotten. A client must first join a room and only then may send events and moves, and a packet
 * out of that order ends its connection.
 */
#include "server/relay/Relay.hpp"

#include <algorithm>
#include <ranges>

#include <arpa/inet.h>
#include <sys/eventfd.h>

#include "engine/base/Log.hpp"
#include "platform/system/HostLookup.hpp"
#include "server/relay/RelayRoom.hpp"

namespace velorun {

namespace {

using Clock = std::chrono::steady_clock;

/// 0, which no caller has, when there is none.
in_addr_t Ipv4(const std::string& address) {
    in_addr parsed{};
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1 ? parsed.s_addr : 0;
}

/// The longest that a resend or a time-out waits when no packet wakes the relay.
constexpr std::chrono::milliseconds Tick{20};
constexpr std::chrono::seconds LookupLimit{10};

}  // namespace

std::unique_ptr<Relay> Relay::TryStart(const Endpoint& address, RelayLimits limits) {
    const HostLookup lookup(address.Host, address.Port);
    // A lookup that takes too long or finds no IPv4 address ends as a failure to listen does, with
    // null.
    const auto local = lookup.IsDone(LookupLimit) ? lookup.FirstIpv4() : std::nullopt;
    auto socket = local ? RoomSocket::Listen(*local, limits.MaxClients, Ipv4(limits.Proxy)) : std::nullopt;
    return socket ? std::make_unique<Relay>(std::move(*socket), limits) : nullptr;
}

// The thread has to start after the other members are set, since `Run` uses them at once.
Relay::Relay(RoomSocket socket, RelayLimits limits)
    : _socket(std::move(socket)),
      _limits(limits),
      _proxy(Ipv4(limits.Proxy)),
      _port(_socket.Port()),
      _wake(eventfd(0, EFD_CLOEXEC)),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {}

Relay::~Relay() {
    // The stop is requested before the wake, so the loop sees it when it comes out of its wait.
    _thread.request_stop();
    eventfd_write(_wake.Get(), 1);
}

void Relay::Run(const std::stop_token& stop) {
    auto nextSweep = Clock::now();
    while (!stop.stop_requested()) {
        if (Clock::now() >= nextSweep) {
            DropIdlers();
            // With a timeout of 10 s the sweep runs every 5 s, so a client that never joins is
            // dropped after about 15 s at the latest.
            nextSweep = Clock::now() + _limits.Timeout / 2;
        }
        if (const auto event = _socket.Next()) {
            Handle(*event);
        } else {
            _socket.Wait(Tick, _wake.Get());
        }
    }
    for (const auto& [peer, client] : _clients) _socket.Drop(peer, DisconnectCause::RelayStopped);
}

void Relay::Handle(const RoomSocket::Event& event) {
    using Kind = RoomSocket::Event::Kind;
    if (event.What == Kind::Connected) return Admit(event.Peer, event.Version, event.Host);
    if (event.What == Kind::Disconnected) return Forget(event.Peer);
    const auto client = _clients.find(event.Peer);
    if (client == _clients.end()) return;
    // `Obey` returns the cause and leaves the dropping to this method, because `Drop` erases the
    // entry that `Obey` works on.
    if (const auto cause = Obey(event.Peer, client->second, event.Packet)) Drop(event.Peer, *cause);
}

void Relay::Admit(int peer, std::uint32_t version, in_addr_t host) {
    // Clears what an earlier connection left under this number, or `emplace` below would keep the
    // old entry.
    Forget(peer);
    if (version != RoomProtocol::Version) return Drop(peer, DisconnectCause::WrongVersion);
    const auto fromHost = std::ranges::count(_clients | std::views::values, host, &Client::Host);
    // Callers that come through the proxy share its address, so the limit leaves them out. With a
    // limit of 4, the fourth client finds 3 and is let in, and the fifth is not.
    if (host != _proxy && fromHost >= _limits.ClientsPerAddress) return Drop(peer, DisconnectCause::RelayFull);
    _socket.SetTimeout(peer, _limits.Timeout);
    _clients.emplace(peer,
                     Client{host, Allowance(_limits.Events), Allowance(_limits.Moves), Clock::now() + _limits.Timeout});
}

std::optional<DisconnectCause> Relay::Obey(int peer, Client& client, const RoomProtocol::Packet& packet) {
    using namespace RoomProtocol;
    auto message = packet.size() <= MaxRequestBytes ? Decode(packet) : std::nullopt;
    if (!message) return DisconnectCause::BrokeProtocol;

    bool allowed = false;
    if (auto* join = std::get_if<Join>(&*message); join && !client.Room) {
        if (!Seat(peer, client, std::move(*join))) return DisconnectCause::RelayFull;
        allowed = true;
    } else if (auto* raise = std::get_if<Raise>(&*message); raise && client.Room) {
        allowed = client.Events.Spend() && client.Room->Raise(peer, std::move(*raise), _limits.MaxCachedEvents);
    } else if (const auto* move = std::get_if<Move>(&*message); move && client.Room) {
        // A move over the rate is skipped and the client stays, whereas an event over its rate
        // ends the connection.
        allowed = !client.Moves.Spend() || client.Room->Move(peer, *move, packet);
    }
    return allowed ? std::nullopt : std::optional(DisconnectCause::BrokeProtocol);
}

bool Relay::Seat(int peer, Client& client, RoomProtocol::Join join) {
    std::erase_if(_openRooms, [](const auto& room) { return !room->IsOpen(); });
    if (const auto open = std::ranges::find(_openRooms, join.Options.MaxPlayers, &RelayRoom::MaxPlayers);
        open != _openRooms.end()) {
        client.Room = *open;
    } else if (_roomCount < _limits.MaxRooms) {
        client.Room = _openRooms.emplace_back(std::make_shared<RelayRoom>(_socket, std::move(join.Options)));
        // Unlike the list, the count includes closed rooms, which live on through their clients'
        // pointers. `Forget` lowers it when the last client leaves.
        ++_roomCount;
    } else {
        return false;
    }
    client.Room->Enter(peer, std::move(join.Nickname));
    return true;
}

void Relay::DropIdlers() {
    const auto now = Clock::now();
    std::vector<int> idlers;
    for (const auto& [peer, client] : _clients) {
        // Collected first, because `Drop` erases from the map that is walked here.
        if (!client.Room && now > client.JoinBy) idlers.push_back(peer);
    }
    for (const int peer : idlers) Drop(peer, DisconnectCause::BrokeProtocol);
}

void Relay::Drop(int peer, DisconnectCause cause) {
    Log::Debug("The relay drops client {}: {}", peer, Describe(cause));
    _socket.Drop(peer, cause);
    Forget(peer);
}

void Relay::Forget(int peer) {
    // The extracted entry keeps the room alive until the method returns, even when its last client
    // leaves. An unknown number changes nothing, which `Admit` and `Drop` rely on.
    const auto entry = _clients.extract(peer);
    if (!entry || !entry.mapped().Room) return;
    RelayRoom& room = *entry.mapped().Room;
    room.Leave(peer);
    if (room.IsEmpty()) --_roomCount;
}

}  // namespace velorun
