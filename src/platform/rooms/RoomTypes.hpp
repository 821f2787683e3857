#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vec2.hpp"

namespace velorun {

/// A float that arrives is always finite.
using RoomValue = std::variant<int, float, std::string>;
using RoomProperties = std::map<std::string, RoomValue>;

/// None when the room has no such property, or one of another kind.
std::optional<float> FloatProperty(const RoomProperties& properties, const std::string& name);

struct RoomOptions {
    int MaxPlayers = 2;  ///< From 2 to 8.
    RoomProperties Properties;
};

struct RoomPlayer {
    int Number = 0;
    std::string Nickname;
};

enum class Receivers : std::uint8_t { Others, All };

struct RaiseOptions {
    Receivers To = Receivers::Others;
    bool AddToRoomCache = false;  ///< Also for whoever enters later, as long as the sender stays.
};

struct RoomEvent {
    std::uint8_t Code = 0;
    std::vector<RoomValue> Content;
    int Sender = 0;           ///< Stamped by the relay, so it cannot be forged.
    bool FromMaster = false;  ///< Likewise.
};

/// One that arrives is finite, and within `MaxPoseValue` of zero.
struct Pose {
    Vec2 Position;
    float Angle = 0;  ///< Degrees.
};

enum class DisconnectCause : std::uint8_t { Lost, Unreachable, WrongVersion, RelayFull, BrokeProtocol, RelayStopped };

constexpr int PosesPerSecond = 25;
constexpr float MaxPoseValue = 1e6F;

/// How many view ids each player has.
constexpr int MaxViews = 16;

/// The number of the one player whose poses for this view the relay passes on.
constexpr int ViewOwner(int viewId) {
    return viewId / MaxViews;
}

/// A few words for the log.
const char* Describe(DisconnectCause cause);

}  // namespace velorun
