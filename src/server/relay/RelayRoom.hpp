#pragma once

#include <optional>
#include <vector>

#include "platform/rooms/RoomSocket.hpp"

namespace velorun {

/// One room on the relay: who is in it, and who gets what. Members are known by their peer numbers on the socket.
///
/// It also referees the race: a start goes on only from the master of a full room, and a finish only after it, from a
/// member whose own poses since then have driven from the start of the track to the line that the room was made with,
/// no pose further than `MaxStep` from the last. One that comes before the poses is held until they do. A finish goes
/// to everyone, its sender included, once for each member.
class RelayRoom {
public:
    RelayRoom(RoomSocket& socket, RoomOptions options);

    /// A room closes for good when it fills, so that nobody walks into a race that one player has left.
    bool IsOpen() const { return !_closed && !IsEmpty(); }
    bool IsEmpty() const { return _members.empty(); }
    int MaxPlayers() const { return _options.MaxPlayers; }

    void Enter(int peer, std::string nickname);
    void Leave(int peer);

    /// False, with nothing sent, when the member already has `maxCached` events in the cache.
    bool Raise(int peer, RoomProtocol::Raise raise, int maxCached);

    /// False, with nothing sent, when the view is not the member's own. `packet` is the move, as it came.
    bool Move(int peer, const RoomProtocol::Move& move, const RoomProtocol::Packet& packet);

private:
    struct Member {
        int Peer = 0;
        RoomPlayer Player;
        /// Where the relay takes the car to be since the start: its last pose, or as far towards it as it could go.
        float At = -MaxPoseValue;
        /// The furthest that it has been.
        float Reach = -MaxPoseValue;
        enum class Finish { No, Held, Passed } Finish = Finish::No;
    };

    Member& MemberOf(int peer);
    /// Whether the start goes on.
    bool Start(const Member& sender);
    void Finish(Member& sender);
    bool HasReachedTheLine(const Member& member) const;
    void SendToOthers(int peer, const RoomProtocol::Packet& packet);

    RoomSocket& _socket;
    RoomOptions _options;
    std::vector<Member> _members;  // The master first.
    std::vector<RoomEvent> _cache;
    /// None when the creator gave none: then no finish goes on.
    std::optional<float> _startLine;
    std::optional<float> _finishLine;
    int _lastNumber = 0;
    bool _closed = false;
    bool _started = false;
};

}  // namespace velorun
