#pragma once

#include <vector>

#include "race/track/RoadPlan.hpp"
#include "race/track/TrackFile.hpp"

namespace velorun {

/// Works out one piece for cars that drive at `pace` km/h. An unknown kind or option, or an option out of range, is a
/// `ContentError`.
RoadPlan PlanPiece(const TrackLine& line, float pace);

/// The pieces of a level: the starting straight, those of its file, and the finish.
std::vector<RoadPlan> PlanLevel(const TrackFile& track);

}  // namespace velorun
