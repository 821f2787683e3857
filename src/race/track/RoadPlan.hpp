#pragma once

#include <vector>

#include "engine/math/Vec2.hpp"

namespace velorun {

/// Something that stands on the road or floats above it. Each kind is a template of the same name.
struct TrackThing {
    // clang-format off
    enum class Kind {
        Coin, NitroFuel, JumpPoint, Hole, Ramp, PoliceCar, Roadblock, SpeedCamera, FinishLine, EndOfRoad,
        HoleSign, PoliceSign, CameraSign, RampSign,
    };
    // clang-format on

    Kind What;
    Vec2 At;
    /// A hole's width and depth, or a ramp's length and height.
    Vec2 Size = {};
};

/// One piece of road, worked out but not yet built. It starts at (0, 0) and ends at (`Length`, 0), so that any piece
/// may follow any other.
struct RoadPlan {
    float Length = 0;
    /// The wheel line, from left to right. A hole or a cliff ends one stretch and begins the next.
    std::vector<std::vector<Vec2>> Stretches;
    std::vector<TrackThing> Things;
    /// How often an endless road draws this piece, against the others' weights.
    int Weight = 1;
};

/// The height of a line at `x`, or of its nearer end.
float HeightOn(const std::vector<Vec2>& line, float x);

}  // namespace velorun
