/*
 * Puts the first piece's left end at StartX and each later piece after the last.
 */
#include "race/track/Track.hpp"

namespace velorun {

void Track::Append(Road& road) {
    if (_roads.empty()) {
        road.GetNode().Position = {StartX + road.Width(), 0};
    } else {
        road.PlaceAfter(*_roads.back());
    }
    _roads.push_back(&road);
}

}  // namespace velorun
