// Waits that were saved while the trusted clock was wrong.

#include "core/clock/ITimeService.hpp"
#include "modes/ModeTest.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/EventRecords.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "modes/goals/IDailyGoalsManager.hpp"
#include "platform/notifications/INotifications.hpp"
#include "server/Server.hpp"
#include "store/IStoreManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/rise/IRiseStoreHandler.hpp"

namespace velorun {
namespace {

/// Four years, as a misset server may give them.
const TimeSpan Ahead = TimeSpan::FromDays(1461);

class ClockJumpTest : public ModeTest {
protected:
    DateTime Now() const { return Get<ITimeService>().Time(); }
    ICardPackStoreHandler& FreePacks() const { return Get<IStoreManager>().CardPackStoreHandler(); }
    IRiseStoreHandler& RiseShop() const { return Get<IStoreManager>().RiseStoreHandler(); }
    IDailyEventsManager& Daily() const { return Get<IDailyEventsManager>(); }
    IDailyGoalsManager& Goals() const { return Get<IDailyGoalsManager>(); }
    IGarageManager& Garage() const { return Get<IGarageManager>(); }

    /// A won race of the first mission of an event that is open every day.
    void WinEventMission() {
        const EventConfig& event = Daily().GetConfig("rookie_rush");
        Get<IGameManager>().EventConfig = &event;
        std::vector<const Flag*> flags;
        for (const Flag& flag : event.Missions.front().Flags) flags.push_back(&flag);
        Daily().HandleRaceResults(Outcome(GameplayType::Event), flags);
    }

    int EventMissionCount() const {
        return Daily().GetEventCompletedMissionsCount(Daily().GetConfig("rookie_rush").Missions.front());
    }
};

TEST_F(ClockJumpTest, ASessionYearsAheadLeavesNoWaitLongerThanItsRuleOnceTheDateIsRight) {
    Options.VirtualStart = Driver::DefaultStart + Ahead;
    StartInLobby();
    FreePacks().OpenHourlyPack();
    while (Garage().GetFuel(CarId::Camry) > 0) Garage().UseFuel(CarId::Camry);
    Daily().UseTickets(ITicket::MaxTickets);
    WinEventMission();
    Goals().HandleRaceResults(Outcome(GameplayType::Career));
    ASSERT_GT(FreePacks().GetFreePackTime(), Driver::DefaultStart + Ahead);

    Restart(TimeSpan() - Ahead);
    ASSERT_LT(Now(), Driver::DefaultStart.AddHours(1));
    EXPECT_LE(FreePacks().GetFreePackTime(), Now().AddHours(4));
    EXPECT_EQ(Garage().GetFuel(CarId::Camry), 0);
    EXPECT_LE(Garage().GetFuelRefillTime(CarId::Camry),
              TimeSpan::FromMinutes(Garage().GetConfig(CarId::Camry).FuelRefillMinutes));
    EXPECT_LE(RiseShop().GetNewItemsTime(), Now().AddHours(16));
    EXPECT_LE(Daily().GetNextTicketTime(), Now().AddMinutes(TicketStock::MinutesPerTicket));
    // What was won in the future counts for the day that is open now, and ends with it.
    EXPECT_EQ(Goals().GetResetDateTime(), Now().Date().AddDays(1));
    EXPECT_EQ(Goals().GetGoalCompletedCount(DailyGoal::PlayAnyRace), 1);
    EXPECT_EQ(EventMissionCount(), 1);
    EXPECT_LE(Get<ITimeService>().InstallDate(), Now());
    // Nor does a reminder of them wait for the years that the clock was ahead.
    for (const Notification& reminder : Get<INotifications>().Pending())
        EXPECT_LE(reminder.Delay, std::chrono::hours(24)) << reminder.Id;

    // The waits count down from there: starts do not put them off again.
    Restart(TimeSpan::FromHours(17));
    EXPECT_TRUE(Get<ITimeService>().ItsTime(FreePacks().GetFreePackTime()));
    const int packs = Get<IPackManager>().GetAvailablePacksCount(PackId::Standard);
    FreePacks().OpenHourlyPack();
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Standard), packs + 1);
    EXPECT_EQ(Garage().GetFuel(CarId::Camry), Garage().GetConfig(CarId::Camry).Fuel);
    EXPECT_GT(RiseShop().GetNewItemsTime(), Now());
    Daily().CheckForTicketRefill();
    EXPECT_TRUE(Daily().IsTicketsFull());
    EXPECT_EQ(Goals().GetGoalCompletedCount(DailyGoal::PlayAnyRace), 0);
    EXPECT_EQ(EventMissionCount(), 0);
}

TEST_F(ClockJumpTest, ACarLastDrivenUnderAClockYearsAheadIsRefilledAfterADayIdle) {
    Options.VirtualStart = Driver::DefaultStart + Ahead;
    StartInLobby();
    Garage().UseFuel(CarId::Camry);
    const int fuel = Garage().GetFuel(CarId::Camry);

    Restart(TimeSpan() - Ahead);
    EXPECT_EQ(Garage().GetFuel(CarId::Camry), fuel);
    Restart(TimeSpan::FromHours(25));
    EXPECT_EQ(Garage().GetFuel(CarId::Camry), Garage().GetConfig(CarId::Camry).Fuel);
}

TEST_F(ClockJumpTest, ADayGoneBackKeepsTheGoalsAndMissionsUntilTheNextMidnight) {
    StartInLobby();
    Restart(TimeSpan::FromDays(1));
    WinEventMission();
    Goals().HandleRaceResults(Outcome(GameplayType::Career));

    Restart(TimeSpan::FromDays(-1));
    EXPECT_EQ(Goals().GetResetDateTime(), Now().Date().AddDays(1));
    EXPECT_EQ(Goals().GetGoalCompletedCount(DailyGoal::PlayAnyRace), 1);
    EXPECT_EQ(EventMissionCount(), 1);

    Restart(TimeSpan::FromHours(12) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(Goals().GetGoalCompletedCount(DailyGoal::PlayAnyRace), 0);
    EXPECT_EQ(EventMissionCount(), 0);
}

TEST_F(ClockJumpTest, TheServersDateLaterInTheSessionBringsBackWhatTheDevicesClockSetTooFarOff) {
    // The server is down at first, so the game goes by the device's clock, which runs four years ahead.
    UtcClock serverClock;
    serverClock.Set(Driver::DefaultStart - Ahead);
    const ServerOptions where = ServerDownAtFirst(serverClock);
    Start();
    ASSERT_TRUE(Drive().WaitFor([this] { return Get<ITimeService>().TimeSet().Value(); }, 5));
    FreePacks().OpenHourlyPack();
    ASSERT_GT(FreePacks().GetFreePackTime(), Driver::DefaultStart);

    const Server server(where);
    Play("until Lobby 8");
    ASSERT_LT(Now(), serverClock.Now().AddHours(1));
    // The wait counts down from the correction, rather than standing at four hours for the rest of the session.
    Drive().Sleep(TimeSpan::FromHours(4).TotalSeconds() + 60);
    EXPECT_TRUE(Get<ITimeService>().ItsTime(FreePacks().GetFreePackTime()));
    const int packs = Get<IPackManager>().GetAvailablePacksCount(PackId::Standard);
    FreePacks().OpenHourlyPack();
    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(PackId::Standard), packs + 1);
}

}  // namespace
}  // namespace velorun
