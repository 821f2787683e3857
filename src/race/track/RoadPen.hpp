#pragma once

#include "race/track/RoadPlan.hpp"

namespace velorun {

/// Draws a piece of road from left to right. Lengths are metres.
class RoadPen {
public:
    RoadPen();

    Vec2 Position() const { return _plan.Stretches.back().back(); }

    void Flat(float length);
    /// An S-curve that starts and ends level.
    void Slope(float length, float rise);
    /// A climb that starts level and ends at its steepest, so that it throws the car.
    void Kicker(float length, float rise);
    /// Ends the road at an edge and takes it up again `across` further on and `down` lower.
    void Break(float across, float down);

    /// Puts a thing at this offset from the pen.
    void Put(TrackThing::Kind kind, Vec2 offset = {}, Vec2 size = {});
    /// Puts a row of things over the road that has been drawn, centred on `x`.
    void PutRow(TrackThing::Kind kind, int count, float x, float spacing, float height);

    /// Runs on to the next whole tile of the road's picture, so that its pattern carries on in the next piece.
    RoadPlan Finish();

private:
    void Curve(float length, float rise, float (*shape)(float));
    float HeightAt(float x) const;

    RoadPlan _plan;
};

}  // namespace velorun
