#pragma once

#include <deque>

#include "engine/templates/Template.hpp"
#include "race/track/Road.hpp"

namespace velorun {

/// A chain of road pieces, laid from just behind the starting grid.
class Track : public Component {
public:
    /// Where the first piece begins: out of sight of the grid in the widest view.
    static constexpr float StartX = -72;

    /// The pieces in use, from left to right.
    const std::deque<Road*>& Roads() const { return _roads; }

protected:
    void Append(Road& road);

    std::deque<Road*> _roads;
};

}  // namespace velorun
