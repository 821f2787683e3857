#pragma once

#include <optional>
#include <span>

#include "platform/rooms/RoomTypes.hpp"

/// What the game and the relay say to each other. docs/rooms.md describes it: change the two together.
namespace velorun::RoomProtocol {

constexpr std::uint32_t Version = 1;
constexpr int DefaultPort = 8750;
constexpr std::size_t MaxRequestBytes = 1024;  ///< To the relay.
constexpr std::size_t MaxReplyBytes = 2048;    ///< From the relay, which adds the sender or the list of players.
constexpr std::size_t MaxNicknameBytes = 64;
constexpr int MinPlayers = 2;
constexpr int MaxPlayers = 8;
constexpr int MaxPlayerNumber = 0xFFFF;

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
