/*
 * Grows a RoadPlan point by point. The pen stands at the last point of the last stretch, so each
 * drawing call carries on where the one before ended, and the constructor's point at (0, 0) gives
 * the first call its start. Finish moves the plan out, so the pen can't draw afterwards.
 */
#include "race/track/RoadPen.hpp"

#include "engine/math/Math.hpp"

namespace velorun {
namespace {

constexpr float TileLength = 12;
/// Short enough that neither the eye nor the wheels notice the corners.
constexpr float CurveStep = 3;
constexpr float ShortestSegment = 0.1F;

}  // namespace

RoadPen::RoadPen() {
    _plan.Stretches.push_back({Vec2{}});
}

void RoadPen::Flat(float length) {
    if (length >= ShortestSegment) _plan.Stretches.back().push_back(Position() + Vec2{length, 0});
}

void RoadPen::Slope(float length, float rise) {
    Curve(length, rise, [](float t) { return (1 - std::cos(t * Pi)) / 2; });
}

void RoadPen::Kicker(float length, float rise) {
    Curve(length, rise, [](float t) { return t * t; });
}

void RoadPen::Curve(float length, float rise, float (*shape)(float)) {
    const Vec2 from = Position();
    // Rounding up keeps steps within CurveStep: 10 m become 4 steps of 2.5 m, and the last has t =
    // 1, right at the curve's end.
    const int steps = static_cast<int>(std::ceil(length / CurveStep));
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        _plan.Stretches.back().push_back(from + Vec2{length * t, rise * shape(t)});
    }
}

void RoadPen::Break(float across, float down) {
    _plan.Stretches.push_back({Position() + Vec2{across, -down}});
}

void RoadPen::Put(TrackThing::Kind kind, Vec2 offset, Vec2 size) {
    _plan.Things.push_back({kind, Position() + offset, size});
}

void RoadPen::PutRow(TrackThing::Kind kind, int count, float x, float spacing, float height) {
    for (int i = 0; i < count; ++i) {
        const float at = x + spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        _plan.Things.push_back({kind, {at, HeightAt(at) + height}});
    }
}

float RoadPen::HeightAt(float x) const {
    for (const auto& stretch : _plan.Stretches) {
        // Over a gap this picks the stretch beyond it, whose first point then gives the height.
        if (x < stretch.back().x) return HeightOn(stretch, x);
    }
    return Position().y;
}

RoadPlan RoadPen::Finish() {
    // The extra tenth of a tile leaves at least 1.2 m for the closing segment: a pen at 118 closes
    // at 120, but one at 119 goes on to 132.
    _plan.Length = std::ceil(Position().x / TileLength + ShortestSegment) * TileLength;
    _plan.Stretches.back().push_back({_plan.Length, 0});
    return std::move(_plan);
}

}  // namespace velorun
