#pragma once

#include <optional>
#include <span>

#include "platform/rooms/RoomTypes.hpp"

/// What the game and the relay say to each other. docs/rooms.md describes it: change the two together.
namespace velorun::RoomProtocol {

constexpr std::uint32_t Version = 3;
constexpr int DefaultPort = 8750;
constexpr std::size_t MaxRequestBytes = 1024;  ///< To the relay.
constexpr std::size_t MaxReplyBytes = 2048;    ///< From the relay, which adds the sender or the list of players.
constexpr std::size_t MaxNicknameBytes = 64;
constexpr int MinPlayers = 2;
constexpr int MaxPlayers = 8;
constexpr int MaxPlayerNumber = 0xFFFF;

// What the relay knows of a race, to referee its finish.

/// From the master, to a full room: the countdown begins.
constexpr std::uint8_t StartCode = 2;
/// The sender's car has crossed the line.
constexpr std::uint8_t FinishCode = 3;
/// A float that the creator gives the room: the world x where the track begins. Every car's way to the line starts
/// there.
constexpr auto StartProperty = "start";
/// A float that the creator gives the room: the world x of the finish line.
constexpr auto FinishProperty = "finish";
/// How far short of the line a car may be and still be over it: the width of the line and half a car.
constexpr float FinishReach = 5;
/// How far a car may go from one of its poses to the next: at 1,080 km/h, more than twice the top speed of the fastest
/// car, maxed, in the air on its strongest nitro. A pose that jumps further takes the car only that far.
constexpr float MaxStep = 300.F / PosesPerSecond;

/// Either way.
struct Move {
    int ViewId = 0;
    std::uint32_t Milliseconds = 0;  ///< On the sender's own clock.
    velorun::Pose Pose;
};

// To the relay.

struct Join {
    std::string Nickname;
    RoomOptions Options;
};

struct Raise {
    RaiseOptions Options;
    std::uint8_t Code = 0;
    std::vector<RoomValue> Content;
};

// From the relay.

struct Joined {
    std::vector<RoomPlayer> Players;  ///< The master first, the newcomer last.
    RoomProperties Properties;
};

struct Entered {
    RoomPlayer Player;
};

struct Left {
    int Player = 0;
};

/// A packet's first byte is its place in this list.
using Message = std::variant<Move, Join, Raise, Joined, Entered, Left, RoomEvent>;
using Packet = std::vector<std::uint8_t>;

Packet Encode(const Message& message);

/// None unless the bytes are exactly one message, with every value in its range.
std::optional<Message> Decode(std::span<const std::uint8_t> bytes);

}  // namespace velorun::RoomProtocol
