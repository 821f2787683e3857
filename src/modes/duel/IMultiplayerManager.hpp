#pragma once

#include "core/config/CarId.hpp"
#include "engine/reactive/ReactiveCommand.hpp"
#include "modes/duel/MultiplayerConfig.hpp"

namespace velorun {

class Car;

/// The player's side of the two-player race: a rating with its tiers and rewards, and the tickets that races cost.
class IMultiplayerManager {
public:
    virtual ~IMultiplayerManager() = default;

    virtual int Score() const = 0;
    /// Counted from the start of `RankRewards`.
    virtual int CollectedRewardsCount() const = 0;
    virtual const ReactiveCommand<>& Updated() const = 0;

    virtual const std::vector<TierData>& Tiers() const = 0;
    virtual const std::vector<RankReward>& RankRewards() const = 0;
    virtual const std::vector<const LevelConfig*>& Levels() const = 0;

    /// Tickets do not come back with time.
    virtual int AvailableTickets() const = 0;
    bool HasTicket() const { return AvailableTickets() > 0; }
    virtual void UseTicket(int count) = 0;
    virtual void AddTicket(int count) = 0;

    /// Gives the rewards that the rating has reached, each only once.
    virtual void CollectRewards() = 0;
    /// Null when every reward has been reached.
    virtual const RankReward* NextReward() const = 0;
    virtual const TierData& CurrentTier() const = 0;

    /// A search with this car has begun. Should the game stop before the search ends, the next start refunds it.
    virtual void BeginSearch(CarId car) = 0;
    /// With `refund`, gives back the ticket and the car's fuel.
    virtual void EndSearch(bool refund) = 0;
    /// The cars are off: until its result comes, the race counts as lost, also after a quit or a kill.
    virtual void StakeRace(int opponentScore) = 0;
    /// Rates a two-player race. Only finishing it first is a win.
    virtual void HandleRaceResults(const Car& car, int opponentScore) = 0;
};

/// What a race does to the player's rating, before that is kept from going below 0.
int RatingChange(int score, int opponentScore, bool won);

}  // namespace velorun
