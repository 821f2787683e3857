#pragma once

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.hpp"

namespace velorun {

/// The state of one race.
class IGameController {
public:
    /// What a coin on the track is worth.
    static constexpr int CoinValue = 100;

    virtual ~IGameController() = default;

    /// The race ended in a hole or at a police stop.
    virtual bool Failed() const = 0;
    /// The keys of the coins collected, in order.
    virtual const std::vector<std::string>& CollectedCoins() const = 0;
    virtual const ReactiveProperty<int>& CollectedCoinsAmount() const = 0;
    /// True from the end of the intro to any ending.
    virtual const ReactiveProperty<bool>& Started() const = 0;
    /// Once, at the finish line or when the other player leaves. Never for a failed race.
    virtual const ReactiveCommand<>& Finished() const = 0;
    /// The race has had its ending, whichever it was.
    virtual bool HasEnded() const = 0;

    /// Ends the race as the finish line does, unless it has ended.
    virtual void FinishGame() = 0;
};

}  // namespace velorun
