#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "platform/rooms/IRoomService.hpp"
#include "platform/rooms/PoseBuffer.hpp"
#include "platform/rooms/RoomProtocol.hpp"
#include "platform/system/Endpoint.hpp"

namespace velorun {

class RelayLink;

/// The room service, as a client of the relay in `velorun-server`.
class RelayRoomService final : public IRoomService {
public:
    struct Options {
        Endpoint Relay;

        /// Called at the start of each search: the moment to host a relay if nobody does.
        std::function<void()> BeforeSearch;

        /// Called when the link ends so: whether the relay was hosted by another game on this machine, which took it
        /// along as it quit. The others in the room are then taken to have left, as they would have if it lived on.
        std::function<bool(DisconnectCause)> HostHasLeft;

        /// For virtual time: each `Poll` waits up to this long for the relay, so that frames cannot outrun it.
        std::chrono::milliseconds Patience{};

        /// How long the relay may be silent.
        std::chrono::milliseconds Timeout = std::chrono::seconds(5);
    };

    explicit RelayRoomService(Options options);
    ~RelayRoomService() override;

    /// Sends, receives and fires the events.
    void Poll();
    /// Whether a link is open, which `Poll` has to keep up.
    bool IsBusy() const { return _link || !_closingLinks.empty(); }

    void JoinRandomOrCreateRoom(const std::string& nickname, const RoomOptions& options) override;
    void Disconnect() override;
    bool InRoom() const override { return _room.LocalPlayer != 0; }
    bool IsMasterClient() const override { return InRoom() && _room.Players.front().Number == _room.LocalPlayer; }
    int LocalPlayer() const override { return _room.LocalPlayer; }
    const std::vector<RoomPlayer>& Players() const override { return _room.Players; }
    const RoomProperties& Properties() const override { return _room.Properties; }
    bool RaiseEvent(std::uint8_t code, const std::vector<RoomValue>& content, RaiseOptions options = {}) override;
    std::optional<int> AllocateViewId() override;
    void SendPose(int viewId, const Pose& pose, float deltaTime) override;
    std::optional<Pose> FollowPose(int viewId, float deltaTime) override;

private:
    /// Seconds on the clock that `SendPose` keeps.
    struct OwnView {
        double Time = 0;
        double NextSend = 0;
    };

    struct Room {
        int LocalPlayer = 0;
        std::vector<RoomPlayer> Players;
        RoomProperties Properties;
        std::map<int, OwnView> OwnViews;
        std::map<int, PoseBuffer> OtherViews;
    };

    /// False when the relay had no business sending it.
    bool Handle(const RoomProtocol::Message& message);
    bool OnJoined(const RoomProtocol::Joined& joined);
    bool OnEntered(const RoomPlayer& player);
    std::vector<int> OtherPlayers() const;
    bool OnLeft(int number);
    void OnMove(const RoomProtocol::Move& move);
    bool IsOtherPlayer(int number) const;

    Options _options;
    Room _room;
    std::shared_ptr<RelayLink> _link;
    std::vector<std::shared_ptr<RelayLink>> _closingLinks;
};

}  // namespace velorun
