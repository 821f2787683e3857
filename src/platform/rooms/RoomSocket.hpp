#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <netinet/in.h>

#include "platform/rooms/RoomProtocol.hpp"

struct _ENetHost;

namespace velorun {

/// A UDP socket that carries room messages, for the game and for the relay. Moves travel unreliably, and everything
/// else reliably and in order. Peers are numbered from 0; a socket that has dialled has only that one.
class RoomSocket {
public:
    struct Event {
        enum class Kind { Connected, Received, Disconnected };

        Kind What = Kind::Connected;
        int Peer = 0;
        std::uint32_t Version = 0;                      ///< `Connected`: what a caller says that it speaks.
        in_addr_t Host = 0;                             ///< `Connected`: the caller's address.
        RoomProtocol::Packet Packet;                    ///< `Received`.
        DisconnectCause Cause = DisconnectCause::Lost;  ///< `Disconnected`.
    };

    /// A listening socket takes up at most this many unfinished handshakes from one address at a time, so that a flood
    /// of callers who never finish theirs cannot hold every place until they time out. Those beyond are ignored, and
    /// their callers try again.
    static constexpr int MaxPendingPerAddress = 8;

    /// None when the address cannot be bound. The callers from `proxy`, a proxy in front (0 for none), share no bound.
    static std::optional<RoomSocket> Listen(const sockaddr_in& address, int maxPeers, in_addr_t proxy = 0);
    static std::optional<RoomSocket> Dial(const sockaddr_in& address, std::uint32_t version = RoomProtocol::Version);

    /// Does the sending and receiving that is due, and gives the next event. Never waits.
    std::optional<Event> Next();

    void Send(int peer, const RoomProtocol::Packet& packet);

    /// Asks a peer for an acknowledgement, and `IsAcknowledged` tells when all that was sent to it has had one.
    void Ping(int peer);
    bool IsAcknowledged(int peer) const;

    /// Hangs up once what was sent has arrived. A `Disconnected` follows on both sides.
    void Close(int peer);

    /// Hangs up now, telling the peer why if the one packet arrives. No event follows on this side.
    void Drop(int peer, DisconnectCause cause);

    /// A peer that has been silent for between one and two times this long is lost.
    void SetTimeout(int peer, std::chrono::milliseconds timeout);

    /// Returns when a packet has come, `wake` (a descriptor, or -1) can be read, or the time is up.
    void Wait(std::chrono::milliseconds limit, int wake = -1) const;

    int Port() const;

private:
    explicit RoomSocket(_ENetHost* host);

    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> _host;
};

}  // namespace velorun
