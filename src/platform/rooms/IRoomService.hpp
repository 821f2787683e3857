#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveCommand.hpp"
#include "platform/rooms/RoomTypes.hpp"

namespace velorun {

/// Brings players together in a room, and carries their events and poses. Its events fire between frames, never from
/// inside one of its calls. All that another player sends is outside input: only its form has been checked.
class IRoomService {
public:
    virtual ~IRoomService() = default;

    /// Connects, and in one step takes a seat in a waiting room or else creates one with these options, so two who
    /// search at once meet. A room closes for good when it fills. `Joined` or `Disconnected` follows.
    virtual void JoinRandomOrCreateRoom(const std::string& nickname, const RoomOptions& options) = 0;

    /// Leaves at once. Events already raised are still delivered; nothing more fires here, not even `Disconnected`.
    virtual void Disconnect() = 0;

    virtual bool InRoom() const = 0;

    /// The room's creator is its master. When the master leaves, whoever has been there longest takes over.
    virtual bool IsMasterClient() const = 0;

    /// This player's number in the room, from 1. It is 0 outside a room.
    virtual int LocalPlayer() const = 0;

    /// Everyone in the room, this player included, in the order of arrival.
    virtual const std::vector<RoomPlayer>& Players() const = 0;

    /// What the room's creator gave it.
    virtual const RoomProperties& Properties() const = 0;

    /// Sends an event reliably and in order. False outside a room, or when it comes to more than about 1000 bytes.
    virtual bool RaiseEvent(std::uint8_t code, const std::vector<RoomValue>& content, RaiseOptions options = {}) = 0;

    /// A new id for an object that only this player may move (see `ViewOwner`). None outside a room or past `MaxViews`.
    virtual std::optional<int> AllocateViewId() = 0;

    /// Call every physics step with the seconds since the last call. `PosesPerSecond` of them go out, unreliably.
    virtual void SendPose(int viewId, const Pose& pose, float deltaTime) = 0;

    /// Call once a step (or once a frame) with the seconds since the last call: where to put another player's object
    /// now. It moves smoothly, a little in the past. None until a pose has come, and after its owner has left.
    virtual std::optional<Pose> FollowPose(int viewId, float deltaTime) = 0;

    /// Fires before the room's cached events do.
    ReactiveCommand<> Joined;
    ReactiveCommand<RoomPlayer> PlayerEntered;
    ReactiveCommand<RoomPlayer> PlayerLeft;
    ReactiveCommand<RoomEvent> EventReceived;

    /// The search failed or the connection was lost. The service is then outside any room.
    ReactiveCommand<DisconnectCause> Disconnected;
};

}  // namespace velorun
