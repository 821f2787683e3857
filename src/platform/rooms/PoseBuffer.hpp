#pragma once

#include <deque>
#include <optional>

#include "platform/rooms/RoomTypes.hpp"

namespace velorun {

/// Turns poses that arrive late, unevenly or not at all into smooth motion. It plays them back `Delay` behind the
/// newest, a little faster or slower to stay there, so the two machines' clocks need not agree.
class PoseBuffer {
public:
    /// Seconds. Enough to bridge one lost pose and some jitter.
    static constexpr double Delay = 0.1;

    /// How many seconds past the newest pose the motion goes on before it holds still.
    static constexpr double MaxExtrapolation = 0.25;

    /// `time` is in seconds on the sender's clock. A pose that is no newer than the newest is ignored.
    void Add(double time, const Pose& pose);

    /// Plays that many seconds. None until a pose has been added.
    std::optional<Pose> Advance(float deltaTime);

private:
    struct Sample {
        double Time = 0;
        velorun::Pose Pose;
    };

    void MovePlayhead(double deltaTime);

    std::deque<Sample> _samples;
    double _playhead = 0;
    double _sinceNewest = 0;
};

}  // namespace velorun
