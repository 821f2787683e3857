/*
 * Keeps a local picture of the room and brings it up to date from what the relay sends. A search
 * creates a link, but only Poll moves it: each arrival goes through Handle, which changes the room
 * before it fires the matching event. Subscribers may leave or search again from inside an event,
 * so Poll checks after each one that its link is still the current one. Links that are hanging up
 * live on in a separate list until they have ended.
 */
#include "platform/rooms/RelayRoomService.hpp"

#include <algorithm>
#include <cmath>

#include "platform/rooms/RelayLink.hpp"
#include "platform/system/Text.hpp"

namespace velorun {

namespace {

constexpr double PoseInterval = 1.0 / PosesPerSecond;

/// Keeps two steps of 0.02 s, as floats, from falling just short of one interval.
constexpr double Rounding = 1e-4;

/// Whether the relay would take it. One that it would not gets the sender dropped.
bool IsAcceptable(const RoomProtocol::Packet& packet) {
    // Encoding checks no ranges, so the packet is decoded again to find values that are out of
    // bounds.
    return packet.size() <= RoomProtocol::MaxRequestBytes && RoomProtocol::Decode(packet);
}

}  // namespace

RelayRoomService::RelayRoomService(Options options) : _options(std::move(options)) {}

RelayRoomService::~RelayRoomService() = default;

void RelayRoomService::JoinRandomOrCreateRoom(const std::string& nickname, const RoomOptions& options) {
    Disconnect();
    if (_options.BeforeSearch) _options.BeforeSearch();
    const RoomProtocol::Join join{CleanName(nickname, RoomProtocol::MaxNicknameBytes), options};
    _link = std::make_shared<RelayLink>(_options.Relay, RoomProtocol::Encode(join), _options.Timeout);
}

void RelayRoomService::Disconnect() {
    // Clears the player number, the views and the list of players together, so InRoom is false at
    // once, before the relay has heard.
    _room = {};
    if (!_link) return;
    _link->Close();
    // Kept so that Poll can deliver what was already sent; the move leaves no current link.
    _closingLinks.push_back(std::move(_link));
}

void RelayRoomService::Poll() {
    // What these links still receive is thrown away, so a room that was left fires no more events.
    for (const auto& link : _closingLinks) link->Exchange(_options.Patience);
    std::erase_if(_closingLinks, [](const auto& link) { return link->HasEnded(); });

    // This copy keeps the link alive while subscribers run. It also means that a new link cannot
    // have the same address, so comparing the pointers below is reliable.
    const auto link = _link;
    if (!link) return;
    for (const RelayLink::Arrival& arrival : link->Exchange(_options.Patience)) {
        const auto* cause = std::get_if<DisconnectCause>(&arrival);
        if (cause && InRoom() && _options.HostHasLeft && _options.HostHasLeft(*cause)) {
            // OtherPlayers returns a copy of the numbers, because OnLeft erases from the list of
            // players. The link is checked before each one, as a PlayerLeft subscriber may leave
            // the room.
            for (const int number : OtherPlayers()) {
                if (_link == link) OnLeft(number);
            }
            if (_link != link) return;
        }
        if (cause || !Handle(std::get<RoomProtocol::Message>(arrival))) {
            // Comes before the event, so subscribers find the service outside a room and a search
            // they start is not cut off.
            Disconnect();
            Disconnected.Execute(cause ? *cause : DisconnectCause::BrokeProtocol);
        }
        // A subscriber may have left, or started another search.
        if (_link != link) return;
    }
}

// Order matters here. A move is accepted at any time, Joined only outside a room, and the rest
// only inside one. Join and Raise are requests to the relay, so getting one back falls through to
// false.
bool RelayRoomService::Handle(const RoomProtocol::Message& message) {
    using namespace RoomProtocol;
    if (const auto* move = std::get_if<Move>(&message)) {
        OnMove(*move);
        return true;
    }
    if (const auto* joined = std::get_if<RoomProtocol::Joined>(&message)) return OnJoined(*joined);
    if (!InRoom()) return false;
    if (const auto* entered = std::get_if<Entered>(&message)) return OnEntered(entered->Player);
    if (const auto* left = std::get_if<Left>(&message)) return OnLeft(left->Player);
    const auto* event = std::get_if<RoomEvent>(&message);
    if (event) EventReceived.Execute(*event);
    return event != nullptr;
}

bool RelayRoomService::OnJoined(const RoomProtocol::Joined& joined) {
    if (InRoom()) return false;
    // The newcomer is last in the list, so that number is this player's. Decode refuses an empty
    // list, so there is a last one.
    _room = {joined.Players.back().Number, joined.Players, joined.Properties};
    Joined.Execute();
    return true;
}

bool RelayRoomService::OnEntered(const RoomPlayer& player) {
    // Numbers must rise with arrival: if the last player is 3, another 3 or a 2 is refused and a 4
    // is accepted.
    if (player.Number <= _room.Players.back().Number) return false;
    if (std::ssize(_room.Players) >= RoomProtocol::MaxPlayers) return false;
    _room.Players.push_back(player);
    PlayerEntered.Execute(player);
    return true;
}

std::vector<int> RelayRoomService::OtherPlayers() const {
    std::vector<int> numbers;
    for (const RoomPlayer& player : _room.Players) {
        if (IsOtherPlayer(player.Number)) numbers.push_back(player.Number);
    }
    return numbers;
}

bool RelayRoomService::OnLeft(int number) {
    // Refusing the local player means the list is never empty inside a room, which the uses of
    // front and back rely on. It also ensures that the search below finds a seat.
    if (!IsOtherPlayer(number)) return false;
    const auto seat = std::ranges::find(_room.Players, number, &RoomPlayer::Number);
    // Taken out before the erase, since subscribers still need to be told who left.
    const RoomPlayer player = std::move(*seat);
    _room.Players.erase(seat);
    std::erase_if(_room.OtherViews, [&](const auto& view) { return ViewOwner(view.first) == number; });
    PlayerLeft.Execute(player);
    return true;
}

void RelayRoomService::OnMove(const RoomProtocol::Move& move) {
    // Moves travel apart from the rest, so one may come before its owner has entered or after they have left.
    if (IsOtherPlayer(ViewOwner(move.ViewId))) _room.OtherViews[move.ViewId].Add(move.Milliseconds / 1000.0, move.Pose);
}

bool RelayRoomService::IsOtherPlayer(int number) const {
    return number != _room.LocalPlayer && std::ranges::count(_room.Players, number, &RoomPlayer::Number) > 0;
}

bool RelayRoomService::RaiseEvent(std::uint8_t code, const std::vector<RoomValue>& content, RaiseOptions options) {
    const RoomProtocol::Packet packet = RoomProtocol::Encode(RoomProtocol::Raise{options, code, content});
    if (!InRoom() || !IsAcceptable(packet)) return false;
    _link->Send(packet);
    return true;
}

std::optional<int> RelayRoomService::AllocateViewId() {
    const int used = static_cast<int>(_room.OwnViews.size());
    if (!InRoom() || used >= MaxViews) return std::nullopt;
    // Views are never removed singly, so the count is the next free offset. Player 3 gets ids from
    // 3 * MaxViews up to just below 4 * MaxViews, so no two players share one.
    return _room.OwnViews.try_emplace(_room.LocalPlayer * MaxViews + used).first->first;
}

void RelayRoomService::SendPose(int viewId, const Pose& pose, float deltaTime) {
    const auto entry = _room.OwnViews.find(viewId);
    if (entry == _room.OwnViews.end()) return;
    OwnView& view = entry->second;
    view.Time += deltaTime;
    if (view.Time + Rounding < view.NextSend || _room.Players.size() < 2) return;
    // Counts from the planned time, so late steps do not lower the rate, but leaves at least half
    // an interval to avoid a burst after a lull. With an interval of 0.04 s, a pose due at 1.00
    // and sent at 1.01 puts the next at 1.04; sent at 2.00, it puts the next at 2.02.
    view.NextSend = std::max(view.NextSend + PoseInterval, view.Time + PoseInterval / 2);

    const auto milliseconds = static_cast<std::uint32_t>(std::llround(view.Time * 1000));
    const RoomProtocol::Packet packet = RoomProtocol::Encode(RoomProtocol::Move{viewId, milliseconds, pose});
    if (IsAcceptable(packet)) _link->Send(packet);
}

std::optional<Pose> RelayRoomService::FollowPose(int viewId, float deltaTime) {
    const auto view = _room.OtherViews.find(viewId);
    return view == _room.OtherViews.end() ? std::nullopt : view->second.Advance(deltaTime);
}

}  // namespace velorun
