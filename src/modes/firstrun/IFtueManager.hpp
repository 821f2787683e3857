#pragma once

namespace velorun {

/// Drops a new player straight into one race, and afterwards gives the cards for a first car.
class IFtueManager {
public:
    virtual ~IFtueManager() = default;

    /// The first race has reached its results, won or lost.
    virtual void CompletePlayFtue() = 0;
};

}  // namespace velorun
