#include "server/relay/RelayRoom.hpp"

#include <algorithm>

namespace velorun {

using RoomProtocol::Encode;

void RelayRoom::Enter(int peer, std::string nickname) {
    const RoomPlayer player{++_lastNumber, std::move(nickname)};
    _members.push_back({peer, player});
    _closed = std::ssize(_members) >= _options.MaxPlayers || _lastNumber == RoomProtocol::MaxPlayerNumber;

    RoomProtocol::Joined joined{.Properties = _options.Properties};
    for (const Member& member : _members) joined.Players.push_back(member.Player);
    _socket.Send(peer, Encode(joined));
    for (const RoomEvent& event : _cache) _socket.Send(peer, Encode(event));
    SendToOthers(peer, Encode(RoomProtocol::Entered{player}));
}

void RelayRoom::Leave(int peer) {
    const int number = NumberOf(peer);
    SendToOthers(peer, Encode(RoomProtocol::Left{number}));
    std::erase_if(_members, [&](const Member& member) { return member.Peer == peer; });
    std::erase_if(_cache, [&](const RoomEvent& event) { return event.Sender == number; });
}

bool RelayRoom::Raise(int peer, RoomProtocol::Raise raise, int maxCached) {
    const RoomEvent event{raise.Code, std::move(raise.Content), NumberOf(peer), peer == _members.front().Peer};
    if (raise.Options.AddToRoomCache) {
        if (std::ranges::count(_cache, event.Sender, &RoomEvent::Sender) >= maxCached) return false;
        _cache.push_back(event);
    }
    const RoomProtocol::Packet packet = Encode(event);
    SendToOthers(peer, packet);
    if (raise.Options.To == Receivers::All) _socket.Send(peer, packet);
    return true;
}

bool RelayRoom::Move(int peer, int viewId, const RoomProtocol::Packet& packet) {
    if (ViewOwner(viewId) != NumberOf(peer)) return false;
    SendToOthers(peer, packet);
    return true;
}

int RelayRoom::NumberOf(int peer) const {
    return std::ranges::find(_members, peer, &Member::Peer)->Player.Number;
}

void RelayRoom::SendToOthers(int peer, const RoomProtocol::Packet& packet) {
    for (const Member& member : _members) {
        if (member.Peer != peer) _socket.Send(member.Peer, packet);
    }
}

}  // namespace velorun
