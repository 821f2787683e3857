/*
 * Keeps one room's members, sends each one's input to the others and follows the race. Leave,
 * Raise and Move find the sender by peer number in a shared list whose front is the master. Start
 * puts the cars on the start line, Move then carries them along, and Finish tests how far they
 * came, at once or again on later moves.
 */
#include "server/relay/RelayRoom.hpp"

#include <algorithm>
#include <utility>

namespace velorun {

using RoomProtocol::Encode;

// The lines are read from `_options`, as the parameter has been moved from by then; `_options`
// must stay declared before them.
RelayRoom::RelayRoom(RoomSocket& socket, RoomOptions options)
    : _socket(socket),
      _options(std::move(options)),
      _startLine(FloatProperty(_options.Properties, RoomProtocol::StartProperty)),
      _finishLine(FloatProperty(_options.Properties, RoomProtocol::FinishProperty)) {}

void RelayRoom::Enter(int peer, std::string nickname) {
    const RoomPlayer player{++_lastNumber, std::move(nickname)};
    _members.push_back({peer, player});
    _closed = std::ssize(_members) >= _options.MaxPlayers || _lastNumber == RoomProtocol::MaxPlayerNumber;

    RoomProtocol::Joined joined{.Properties = _options.Properties};
    for (const Member& member : _members) joined.Players.push_back(member.Player);
    _socket.Send(peer, Encode(joined));
    // The cache goes out after `Joined`, so the newcomer knows the players before their events
    // come.
    for (const RoomEvent& event : _cache) _socket.Send(peer, Encode(event));
    SendToOthers(peer, Encode(RoomProtocol::Entered{player}));
}

void RelayRoom::Leave(int peer) {
    // The number is read while the member is still listed. When the front leaves, the next in the
    // list becomes master.
    const int number = MemberOf(peer).Player.Number;
    SendToOthers(peer, Encode(RoomProtocol::Left{number}));
    std::erase_if(_members, [&](const Member& member) { return member.Peer == peer; });
    std::erase_if(_cache, [&](const RoomEvent& event) { return event.Sender == number; });
}

bool RelayRoom::Raise(int peer, RoomProtocol::Raise raise, int maxCached) {
    Member& sender = MemberOf(peer);
    if (raise.Code == RoomProtocol::FinishCode) {
        Finish(sender);
        return true;
    }
    // A refused start is dropped quietly: false would mean a full cache.
    if (raise.Code == RoomProtocol::StartCode && !Start(sender)) return true;

    const RoomEvent event{raise.Code, std::move(raise.Content), sender.Player.Number, peer == _members.front().Peer};
    if (raise.Options.AddToRoomCache) {
        if (std::ranges::count(_cache, event.Sender, &RoomEvent::Sender) >= maxCached) return false;
        _cache.push_back(event);
    }
    const RoomProtocol::Packet packet = Encode(event);
    SendToOthers(peer, packet);
    if (raise.Options.To == Receivers::All) _socket.Send(peer, packet);
    return true;
}

bool RelayRoom::Move(int peer, const RoomProtocol::Move& move, const RoomProtocol::Packet& packet) {
    Member& sender = MemberOf(peer);
    if (ViewOwner(move.ViewId) != sender.Player.Number) return false;
    SendToOthers(peer, packet);
    if (!_started) return true;

    // Forward, a car gains at most `MaxStep`; backward, it follows at once. If the step were 5, a
    // car at 10 would get to 15 for a pose at 100, and to 3 for one at 3.
    sender.At = std::min(move.Pose.Position.x, sender.At + RoomProtocol::MaxStep);
    sender.Reach = std::max(sender.Reach, sender.At);
    if (sender.Finish == Member::Finish::Held) Finish(sender);
    return true;
}

bool RelayRoom::Start(const Member& sender) {
    if (&sender != &_members.front() || std::ssize(_members) < _options.MaxPlayers) return false;
    // A repeated start goes on too, but must not set the cars back to the line.
    if (!std::exchange(_started, true)) {
        for (Member& member : _members) member.At = _startLine.value_or(-MaxPoseValue);
    }
    return true;
}

void RelayRoom::Finish(Member& sender) {
    // A finish before the start is forgotten, not held.
    if (!_started || sender.Finish == Member::Finish::Passed) return;
    if (!HasReachedTheLine(sender)) {
        sender.Finish = Member::Finish::Held;
        return;
    }
    sender.Finish = Member::Finish::Passed;
    const RoomEvent event{RoomProtocol::FinishCode, {}, sender.Player.Number, &sender == &_members.front()};
    const RoomProtocol::Packet packet = Encode(event);
    for (const Member& member : _members) _socket.Send(member.Peer, packet);
}

bool RelayRoom::HasReachedTheLine(const Member& member) const {
    return _startLine && _finishLine && member.Reach >= *_finishLine - RoomProtocol::FinishReach;
}

RelayRoom::Member& RelayRoom::MemberOf(int peer) {
    // The peer must be a member: the search result is used unchecked.
    return *std::ranges::find(_members, peer, &Member::Peer);
}

void RelayRoom::SendToOthers(int peer, const RoomProtocol::Packet& packet) {
    for (const Member& member : _members) {
        if (member.Peer != peer) _socket.Send(member.Peer, packet);
    }
}

}  // namespace velorun
