#pragma once

#include <vector>

#include "platform/rooms/RoomSocket.hpp"

namespace velorun {

/// One room on the relay: who is in it, and who gets what. Members are known by their peer numbers on the socket.
class RelayRoom {
public:
    RelayRoom(RoomSocket& socket, RoomOptions options) : _socket(socket), _options(std::move(options)) {}

    /// A room closes for good when it fills, so that nobody walks into a race that one player has left.
    bool IsOpen() const { return !_closed && !IsEmpty(); }
    bool IsEmpty() const { return _members.empty(); }
    int MaxPlayers() const { return _options.MaxPlayers; }

    void Enter(int peer, std::string nickname);
    void Leave(int peer);

    /// False, with nothing sent, when the member already has `maxCached` events in the cache.
    bool Raise(int peer, RoomProtocol::Raise raise, int maxCached);

    /// False, with nothing sent, when the view is not the member's own.
    bool Move(int peer, int viewId, const RoomProtocol::Packet& packet);

private:
    struct Member {
        int Peer = 0;
        RoomPlayer Player;
    };

    int NumberOf(int peer) const;
    void SendToOthers(int peer, const RoomProtocol::Packet& packet);

    RoomSocket& _socket;
    RoomOptions _options;
    std::vector<Member> _members;  // The master first.
    std::vector<RoomEvent> _cache;
    int _lastNumber = 0;
    bool _closed = false;
};

}  // namespace velorun
