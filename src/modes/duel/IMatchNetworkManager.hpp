#pragma once

#include "engine/reactive/ReactiveProperty.hpp"
#include "modes/duel/MatchCarData.hpp"

namespace velorun {

/// Finds an opponent, loads the race that they share, and tells it what happens in the room.
class IMatchNetworkManager {
public:
    virtual ~IMatchNetworkManager() = default;

    /// In a room, with its race loading or loaded.
    virtual const ReactiveProperty<bool>& IsReady() const = 0;
    /// From the arrival of the other player's car data until they leave.
    virtual const ReactiveProperty<bool>& IsOpponentJoined() const = 0;
    virtual const ReactiveProperty<bool>& StartGame() const = 0;
    virtual bool OpponentFinished() const = 0;
    /// 1 or 2, once the relay has told of the first car over the line. Each player sees the other a little late, so
    /// only the relay's order can call a close finish.
    virtual std::optional<int> FinishingPlace() const = 0;
    virtual const ReactiveProperty<std::optional<MatchCarData>>& OpponentData() const = 0;
    /// The other player left a race that was at stake.
    virtual const ReactiveCommand<>& OnOpponentLeft() const = 0;
    /// This player's link to the room was lost with the race at stake: from the other side, this player left.
    virtual const ReactiveCommand<>& OnLinkLost() const = 0;

    /// Starts a search, behind an overlay. Only for a two-player race.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    /// The cars are off: a finish counts from here on. (The race has been at stake since the countdown began, with
    /// `StartGame`: from then on nothing is refunded, and leaving by any means costs the race.)
    virtual void RaceStarted() = 0;
    /// Gives up a match that has not started: back to the lobby, with the ticket and the fuel returned.
    virtual void Abandon() = 0;
    /// The relay has said nothing of a finish for too long: with the race at stake, the link counts as lost.
    virtual void GiveUpOnTheRelay() = 0;
};

}  // namespace velorun
