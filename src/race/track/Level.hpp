#pragma once

#include "race/track/Track.hpp"
#include "race/track/TrackPieces.hpp"

namespace velorun {

/// A designed track, from the grid to the finish.
class Level final : public Track {
public:
    explicit Level(const TrackFile& file) : _plans(PlanLevel(file)) {}

    /// The world x of the finish line, worked out without building the level.
    static float FinishLineX(const TrackFile& file);

private:
    void Setup() override {
        for (const RoadPlan& plan : _plans) Append(Road::Create(plan, GetNode()));
    }

    const std::vector<RoadPlan> _plans;
};

}  // namespace velorun
