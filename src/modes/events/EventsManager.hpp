/*
 * Gives event managers their shared part: the ticket counter, the missions completed lately, and
 * the recording of a race. A derived manager calls `LoadTickets` when it starts, picks the
 * progress entry a race belongs to, and hands it to `RecordRace`. Changes to tickets and progress
 * made here end in `Commit`, which saves, updates the observable ticket count and then signals
 * `Updated`. Due times pass through the time service, so a clock that once ran ahead cannot leave
 * the player waiting longer than one ticket's time.
 */
#pragma once

#include "core/account/IPurchaseManager.hpp"
#include "core/clock/ITimeService.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/preferences/ManagerWithRepository.hpp"
#include "core/products/IPendingRewards.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/EventRecords.hpp"

namespace velorun {

/// Implements what `Interface` has from `IEventsManager`, on a `Record` that is a `TicketStock`.
template <class Interface, class Record>
class EventsManager : public Interface, public ManagerWithRepository<Record> {
public:
    const ReactiveCommand<>& Updated() const override { return _updated; }
    const std::vector<const EventMission*>& RecentlyCompletedMissions() const override { return _recent; }
    void ClearRecentlyCompletedMissions() override { _recent.clear(); }

    const ReactiveProperty<int>& Tickets() const override { return _tickets; }
    DateTime GetNextTicketTime() const override {
        return _timeService->BoundedDue(_repository.NextTicketTime.Value,
                                        TimeSpan::FromMinutes(TicketStock::MinutesPerTicket));
    }
    bool IsTicketsFull() const override { return _repository.Missing() == 0; }
    // Three missing tickets cost 3 * 5 = 15 tokens.
    int GetTicketsRefillPrice() const override { return _repository.Missing() * TicketStock::TokensPerTicket; }
    bool CheckForTickets(int count) const override { return _repository.Tickets >= count; }

    void CheckForTicketRefill() override {
        // Comes first, since a due time set too far ahead would make `Refill` find nothing due.
        BringBackTicketTime();
        if (_repository.Refill(_timeService->Time())) Commit();
    }

    void RefillAllTickets() override {
        // Tickets are added only when the purchase succeeds.
        if (_purchaseManager->Purchase(GetTicketsRefillPrice(), CurrencyType::Token)) AddTickets(_repository.Missing());
    }

    void AddTickets(int count) override {
        _repository.Add(count);
        Commit();
    }

    void UseTickets(int count) override {
        // Takes what is there when `count` is larger, so a caller that needs the full price must
        // ask `CheckForTickets` first.
        _repository.Use(count, _timeService->Time());
        Commit();
    }

protected:
    using ManagerWithRepository<Record>::ManagerWithRepository;
    using ManagerWithRepository<Record>::_repository;

    void LoadTickets() {
        this->Load();
        // Only publishes the loaded count: nothing has changed yet, so there is no save and no
        // `Updated`.
        _tickets.Set(_repository.Tickets);
        const auto bringBack = [this] {
            if (BringBackTicketTime()) this->Save();
        };
        _timeService->TimeSet().WhenTrue(*this, bringBack);
        // The due time is checked again at each correction of the clock, not just when the time is
        // first known.
        _timeService->Corrected().Subscribe(*this, bringBack);
    }

    /// Rewards are owed in the frame that records their missions, so that quitting before they show loses none.
    void RecordRace(MissionProgress& progress, const EventConfig& config, double racingTime,
                    const std::vector<const Flag*>& completedFlags) {
        std::vector<Product> rewards;
        // `AddRace` changes `progress` as well as returning the missions, so it must run once for
        // each race.
        for (const EventMission* mission : progress.AddRace(config, completedFlags, racingTime, _timeService->Time())) {
            rewards.push_back(mission->GetReward());
            // These point into the configuration and pile up over races until
            // `ClearRecentlyCompletedMissions` is called.
            _recent.push_back(mission);
        }
        _pendingRewards->GiveAfterRace(std::move(rewards));
        Commit();
    }

    Inject<IGameManager> _gameManager;
    Inject<ITimeService> _timeService;

private:
    /// True when a clock that ran ahead had put the next ticket further off than one step.
    bool BringBackTicketTime() {
        const DateTime due = GetNextTicketTime();
        // Stores the bounded time and reports whether it differs from the old one. At 12:00 a due
        // time of 15:00 becomes 12:10 and gives true; 12:04 stays and gives false.
        return due != std::exchange(_repository.NextTicketTime.Value, due);
    }

    void Commit() {
        this->Save();
        // `_tickets` mirrors the saved count, so a change that bypasses this method leaves it
        // stale. It is set before `_updated`, so listeners to either see the same number.
        _tickets.Set(_repository.Tickets);
        _updated.Execute();
    }

    Inject<IPendingRewards> _pendingRewards;
    Inject<IPurchaseManager> _purchaseManager;
    ReactiveCommand<> _updated;
    ReactiveProperty<int> _tickets;
    std::vector<const EventMission*> _recent;
};

}  // namespace velorun
