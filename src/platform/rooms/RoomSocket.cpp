/*
 * Puts one ENet host behind each socket and turns what ENet reports into `Event` values, pulled
 * one at a time with `Next`. No thread runs here: receiving, timeouts and the sending of queued
 * messages depend on `Next` being called often, with `Wait` to sleep in between. A listening host
 * also has a callback that sees raw packets before ENet does. It is handed only the host, so the
 * proxy addresses it needs lie in a table shared by all sockets, under a mutex.
 */
#include "platform/rooms/RoomSocket.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <mutex>

#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>

namespace velorun {

namespace {

enum Channel : enet_uint8 { ReliableChannel, MoveChannel, ChannelCount };

constexpr std::size_t MaxWaitingBytes = 64 << 10;
constexpr int RelayBufferBytes = 4 << 20;

/// `Move` is the first kind of message.
constexpr std::uint8_t MoveKind = 0;

// ENet wants the host in network byte order but the port in the machine's own, so only the port is
// converted.
ENetAddress ToEnet(const sockaddr_in& address) {
    return {address.sin_addr.s_addr, ntohs(address.sin_port)};
}

/// Whether a packet starts a handshake. Only its first command counts: ENet drops a caller's packet that opens with
/// anything else.
bool IsConnect(const enet_uint8* data, std::size_t size) {
    enet_uint16 peerId = 0;
    if (size < sizeof peerId) return false;
    std::memcpy(&peerId, data, sizeof peerId);
    // The top bits of the peer id are flags. One says that a sent time follows, which puts the
    // first command at byte 4 instead of 2. The hosts made here set no checksum, which would push
    // it further back.
    const bool timed = (ntohs(peerId) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0;
    const std::size_t header = timed ? sizeof(ENetProtocolHeader) : sizeof peerId;
    return size > header && (data[header] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

// Relies on the order of ENet's peer states: this range runs from the start of a handshake to just
// before connected.
bool IsPending(const ENetPeer& peer) {
    return peer.state >= ENET_PEER_STATE_CONNECTING && peer.state <= ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

/// By listening host, the address of a proxy in front, through which every player comes: it shares no bound.
std::mutex proxiesGuard;
std::map<const ENetHost*, in_addr_t> proxies;

bool IsProxy(const ENetHost* host, in_addr_t address) {
    const std::scoped_lock lock(proxiesGuard);
    const auto proxy = proxies.find(host);
    return proxy != proxies.end() && proxy->second == address;
}

// The entry goes before the host does: once freed, its address can be given to a new host, which
// would inherit the old proxy or lose its own entry.
void DestroyHost(ENetHost* host) {
    {
        const std::scoped_lock lock(proxiesGuard);
        proxies.erase(host);
    }
    enet_host_destroy(host);
}

/// Keeps the handshake of a caller whose address has `MaxPendingPerAddress` under way from reaching ENet.
int TurnAwayCrowdedCallers(ENetHost* host, ENetEvent* /*event*/) {
    if (!IsConnect(host->receivedData, host->receivedDataLength)) return 0;
    if (IsProxy(host, host->receivedAddress.host)) return 0;
    // The new caller has no peer yet and is not counted: with 7 under way it gets through, with 8
    // the returned 1 tells ENet to leave the packet alone.
    const auto pending = std::count_if(host->peers, host->peers + host->peerCount, [&](const ENetPeer& peer) {
        return IsPending(peer) && peer.address.host == host->receivedAddress.host;
    });
    return pending >= RoomSocket::MaxPendingPerAddress ? 1 : 0;
}

ENetHost* CreateHost(const ENetAddress* address, int maxPeers) {
    static const bool initialized = enet_initialize() == 0;
    return initialized ? enet_host_create(address, maxPeers, ChannelCount, 0, 0) : nullptr;
}

}  // namespace

RoomSocket::RoomSocket(ENetHost* host) : _host(host, DestroyHost) {
    host->maximumPacketSize = RoomProtocol::MaxReplyBytes;
    host->maximumWaitingData = MaxWaitingBytes;
    // A browser started by the game must not inherit the port.
    fcntl(host->socket, F_SETFD, FD_CLOEXEC);
}

std::optional<RoomSocket> RoomSocket::Listen(const sockaddr_in& address, int maxPeers, in_addr_t proxy) {
    const ENetAddress local = ToEnet(address);
    ENetHost* host = CreateHost(&local, maxPeers);
    if (!host) return std::nullopt;
    if (proxy != 0) {
        const std::scoped_lock lock(proxiesGuard);
        proxies[host] = proxy;
    }
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, RelayBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, RelayBufferBytes);
    host->intercept = TurnAwayCrowdedCallers;
    return RoomSocket(host);
}

std::optional<RoomSocket> RoomSocket::Dial(const sockaddr_in& address, std::uint32_t version) {
    ENetHost* host = CreateHost(nullptr, 1);
    if (!host) return std::nullopt;
    RoomSocket socket(host);
    const ENetAddress remote = ToEnet(address);
    // This only starts the handshake. Success shows later as a `Connected` event from `Next`, and
    // the listener finds `version` in its own.
    if (!enet_host_connect(host, &remote, ChannelCount, version)) return std::nullopt;
    return socket;
}

std::optional<RoomSocket::Event> RoomSocket::Next() {
    ENetEvent raw{};
    if (enet_host_service(_host.get(), &raw, 0) <= 0) return std::nullopt;

    Event event{.Peer = static_cast<int>(raw.peer - _host->peers)};
    if (raw.type == ENET_EVENT_TYPE_CONNECT) {
        event.Version = raw.data;
        event.Host = raw.peer->address.host;
        // Moves are few and small: thinning them out when the delay wavers would only make the other car stutter.
        raw.peer->packetThrottleDeceleration = 0;
    } else if (raw.type == ENET_EVENT_TYPE_RECEIVE) {
        event.What = Event::Kind::Received;
        event.Packet.assign(raw.packet->data, raw.packet->data + raw.packet->dataLength);
        enet_packet_destroy(raw.packet);
    } else {
        event.What = Event::Kind::Disconnected;
        // The number comes from the other side and may be anything: 5 becomes `RelayStopped`,
        // while 6 leaves the default `Lost`. A timeout gives 0, also `Lost`.
        const bool known = raw.data <= static_cast<enet_uint32>(DisconnectCause::RelayStopped);
        if (known) event.Cause = static_cast<DisconnectCause>(raw.data);
    }
    return event;
}

void RoomSocket::Send(int peer, const RoomProtocol::Packet& packet) {
    const bool isMove = !packet.empty() && packet.front() == MoveKind;
    ENetPacket* raw = enet_packet_create(packet.data(), packet.size(), isMove ? 0 : ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is queued; only a refused one is still ours to destroy.
    if (raw && enet_peer_send(&_host->peers[peer], isMove ? MoveChannel : ReliableChannel, raw) != 0) {
        enet_packet_destroy(raw);
    }
}

void RoomSocket::Ping(int peer) {
    enet_peer_ping(&_host->peers[peer]);
}

bool RoomSocket::IsAcknowledged(int peer) const {
    ENetPeer& remote = _host->peers[peer];
    return enet_list_empty(&remote.outgoingCommands) && enet_list_empty(&remote.sentReliableCommands);
}

void RoomSocket::Close(int peer) {
    enet_peer_disconnect_later(&_host->peers[peer], 0);
}

// Frees the peer's place at once, so its number may soon belong to another caller.
void RoomSocket::Drop(int peer, DisconnectCause cause) {
    enet_peer_disconnect_now(&_host->peers[peer], static_cast<enet_uint32>(cause));
}

void RoomSocket::SetTimeout(int peer, std::chrono::milliseconds timeout) {
    const auto milliseconds = static_cast<enet_uint32>(timeout.count());
    // With minimum and maximum equal, elapsed time alone decides, whatever the retry limit, for
    // which 0 picks ENet's default.
    enet_peer_timeout(&_host->peers[peer], 0, milliseconds, milliseconds);
}

void RoomSocket::Wait(std::chrono::milliseconds limit, int wake) const {
    // `poll` skips a negative descriptor, so a `wake` of -1 needs no special case.
    std::array<pollfd, 2> watched{{{_host->socket, POLLIN, 0}, {wake, POLLIN, 0}}};
    poll(watched.data(), watched.size(), static_cast<int>(limit.count()));
}

int RoomSocket::Port() const {
    return _host->address.port;
}

}  // namespace velorun
