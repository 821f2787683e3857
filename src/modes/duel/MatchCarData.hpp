#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/CarId.hpp"
#include "platform/rooms/RoomProtocol.hpp"

namespace velorun {

/// The relay referees the start and the finish, so it knows their codes.
enum class MatchEventCode : std::uint8_t {
    PlayerJoined = 1,
    Start = RoomProtocol::StartCode,
    Finish = RoomProtocol::FinishCode,
};

/// What a player tells the other of its car and itself.
struct MatchCarData {
    static constexpr size_t MaxNameLength = 24;
    static constexpr int MaxScore = 10'000'000;

    Pose Start;
    /// The id under which the car's poses come.
    int ViewId = 0;
    velorun::CarId CarId{};
    std::string Name;
    int Score = 0;

    std::vector<RoomValue> Write() const;
    /// None when it is malformed, out of range, or claims a view that is not the sender's. A long name is cut.
    static std::optional<MatchCarData> Read(const RoomEvent& event);
};

/// Whether a car could be there on any track.
bool IsOnTrack(const Pose& pose);

}  // namespace velorun
