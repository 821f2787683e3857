/*
 * Adds up piece lengths until one holds a finish line; lengths of 30 and 40 and a line at 5 give
 * StartX + 75.
 */
#include "race/track/Level.hpp"

#include <algorithm>

namespace velorun {

float Level::FinishLineX(const TrackFile& file) {
    float left = StartX;
    for (const RoadPlan& plan : PlanLevel(file)) {
        const auto line = std::ranges::find(plan.Things, TrackThing::Kind::FinishLine, &TrackThing::What);
        if (line != plan.Things.end()) return left + line->At.x;
        left += plan.Length;
    }
    // Without a finish line, the end of the last piece counts.
    return left;
}

}  // namespace velorun
