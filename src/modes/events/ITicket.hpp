#pragma once

#include "engine/reactive/ReactiveProperty.hpp"
#include "engine/time/DateTime.hpp"

namespace velorun {

/// The tickets that an event's races cost. One comes back every ten minutes, counted from the spend that left the
/// counter short of full.
class ITicket {
public:
    static constexpr int MaxTickets = 10;

    virtual ~ITicket() = default;

    virtual const ReactiveProperty<int>& Tickets() const = 0;
    virtual DateTime GetNextTicketTime() const = 0;
    virtual bool IsTicketsFull() const = 0;
    /// In tokens, for all that are missing.
    virtual int GetTicketsRefillPrice() const = 0;

    /// Grants the tickets that are due by now. Whatever counts down to the next ticket calls it.
    virtual void CheckForTicketRefill() = 0;
    /// Whether there are at least this many.
    virtual bool CheckForTickets(int count) const = 0;
    /// Buys the missing tickets, or else shows the player that the tokens are short.
    virtual void RefillAllTickets() = 0;
    /// May go beyond `MaxTickets`, so that no ticket given is lost; then none comes back by waiting until the
    /// counter is short of full again.
    virtual void AddTickets(int count) = 0;
    virtual void UseTickets(int count) = 0;
};

}  // namespace velorun
