// Tickets, daily events and the special event.

#include <fmt/format.h>

#include "core/clock/ITimeService.hpp"
#include "core/products/IRewardManager.hpp"
#include "engine/ui/Button.hpp"
#include "modes/ModeTest.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/EventRecords.hpp"
#include "modes/events/IDailyEventsManager.hpp"
#include "modes/events/ISpecialEventsManager.hpp"
#include "race/level/IAiOpponentController.hpp"
#include "race/level/ICarController.hpp"

namespace velorun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Save entry with the daily events' results, filled or read back directly by some tests.
constexpr const char* DailyKey = "QXEvllnetsDaippiy";

DateTime At(int hour, int minute) {
    return {2027, 1, 4, hour, minute};
}

// Gathers the flags of the missions at the given zero-based indexes, as if a race had met them.
// The pointers lead into the event's own config, so the event must outlive the list; at throws on
// an index that the event lacks.
std::vector<const Flag*> FlagsOf(const EventConfig& event, std::initializer_list<size_t> missions) {
    std::vector<const Flag*> flags;
    for (const size_t mission : missions) {
        for (const Flag& flag : event.Missions.at(mission).Flags) flags.push_back(&flag);
    }
    return flags;
}

TEST(TicketStock, RefillsInStepsCountedFromTheSpendThatLeftFull) {
    TicketStock stock;
    // A new stock holds ten. Spending four at 12:00 leaves six and sets the first refill to 12:10;
    // spending three more at 12:05 leaves three and doesn't move that time.
    stock.Use(4, At(12, 0));
    stock.Use(3, At(12, 5));
    // Each row continues from the one before. At 12:35 the steps due at 12:20 and 12:30 add two
    // tickets to the four, and asking again at the same minute adds none. At 20:01 the count stops
    // at ten, while the due time stays on the ten-minute steps that began at 12:00, so it is 20:10
    // and not 20:11.
    const struct {
        DateTime now;
        int tickets;
        DateTime due;
    } checks[]{
        {At(12, 9), 3, At(12, 10)},  {At(12, 10), 4, At(12, 20)}, {At(12, 35), 6, At(12, 40)},
        {At(12, 35), 6, At(12, 40)}, {At(20, 1), 10, At(20, 10)},
    };
    for (const auto& check : checks) {
        stock.Refill(check.now);
        EXPECT_EQ(stock.Tickets, check.tickets) << check.now.ToString();
        EXPECT_EQ(stock.NextTicketTime.Value, check.due) << check.now.ToString();
    }
    // Spending eleven out of ten stops at zero and doesn't go negative.
    stock.Use(11, At(21, 0));
    EXPECT_EQ(stock.Tickets, 0);
}

class EventsTest : public ModeTest {
protected:
    IDailyEventsManager& Daily() const { return Get<IDailyEventsManager>(); }
    ISpecialEventsManager& Special() const { return Get<ISpecialEventsManager>(); }

    // Hands the daily manager the outcome of a race without driving it. HandleRaceResults gets
    // only the car and the flags, so the event must be set on the game manager first. The missions
    // are those whose flags the race met.
    void Finish(const std::string& name, std::initializer_list<size_t> missions, double time, bool failed = false) {
        const EventConfig& event = Daily().GetConfig(name);
        Get<IGameManager>().EventConfig = &event;
        Car& car = Outcome(GameplayType::Event, 1, failed);
        car.RacingTime = time;
        Daily().HandleRaceResults(car, FlagsOf(event, missions));
    }

    std::vector<int> Counts(const std::string& name) const {
        std::vector<int> counts;
        for (const EventMission& mission : Daily().GetConfig(name).Missions)
            counts.push_back(Daily().GetEventCompletedMissionsCount(mission));
        return counts;
    }
};

TEST_F(EventsTest, MissionsCountUpToTheirLimitAndAFailedRaceCountsNothing) {
    StartInLobby();
    // This race meets two missions with by far the best time, but it failed, so the event isn't
    // even written to the save.
    Finish("rookie_rush", {0, 1}, 1000, true);
    EXPECT_THAT(Stored(DailyKey), Not(HasSubstr("rookie_rush")));

    // Each of the four races meets the first three missions. Their limits let them count three,
    // two and one, and later completions are dropped.
    for (const double time : {40'000, 35'000, 38'000, 39'000}) Finish("rookie_rush", {0, 1, 2}, time);
    // The last mission also asks for a win, but shares no flag with the third.
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(3, 2, 1, 0));
    // Six is 3 + 2 + 1: the list has an entry for each completion that counted, over all four
    // races, and none for those beyond a limit.
    EXPECT_EQ(Daily().RecentlyCompletedMissions().size(), 6U);
    EXPECT_EQ(Daily().GetEventBestTime(Daily().GetConfig("rookie_rush")), 35'000);
}

TEST_F(EventsTest, MissionsStartOverAfterTheirWindowUnlessItHasNoEnd) {
    StartInLobby();
    Finish("rookie_rush", {0}, 40'000);
    Finish("driving_school", {1}, 40'000);

    Restart(TimeSpan::FromHours(11));
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(1, 0, 0, 0));

    // Both windows are tested by the same 30 days. Only rookie_rush has one that ends, so its
    // counts go back to zero while driving_school keeps its own. The best time belongs to no
    // window and stays.
    Restart(TimeSpan::FromDays(30));
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(Daily().GetEventBestTime(Daily().GetConfig("rookie_rush")), 40'000);
    EXPECT_THAT(Counts("driving_school"), ElementsAre(0, 1, 0, 0, 0));
}

TEST_F(EventsTest, AGameLeftRunningOverMidnightBeginsTheNewWindowWithItsFirstRace) {
    // Ten minutes before midnight, so the 20 minutes of sleep end at 00:10 with the game still
    // running.
    Options.VirtualStart = DateTime(2027, 1, 4, 23, 50);
    StartInLobby();
    Finish("rookie_rush", {0}, 40'000);
    Drive().Sleep(20 * 60);
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(0, 0, 0, 0));

    // Only the new mission may count: had the old result been carried into the new window, the
    // first would show one again. The restart then proves that the new window was saved.
    Finish("rookie_rush", {1}, 41'000);
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(0, 1, 0, 0));
    Restart();
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(Daily().GetEventBestTime(Daily().GetConfig("rookie_rush")), 40'000);

    // Then left running for a week.
    Daily().UseTickets(ITicket::MaxTickets);
    Drive().Sleep(TimeSpan::FromDays(7).TotalSeconds());
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(0, 0, 0, 0));
    // A week is far more than the 100 minutes that ten tickets need. One check must fill the stock
    // and also bring the due time to within one step of now, not leave it days behind.
    Daily().CheckForTicketRefill();
    EXPECT_TRUE(Daily().IsTicketsFull());
    EXPECT_LE(Daily().GetNextTicketTime(), Get<ITimeService>().Time().AddMinutes(TicketStock::MinutesPerTicket));
}

TEST_F(EventsTest, ADailyEventIsPlayedToItsRewardWhichSurvivesAKillOnTheResults) {
    Shorten("Miami City", 5);
    // The first mission pays seven tokens on each of two completions. The second asks for a
    // three-star car, which the one-star Camry isn't, so it shows the stars container and stays at
    // zero.
    OverrideContent("config/daily_events/rookie_rush.json", R"({"TitleKey": "event_rookie_rush", "Tickets": 3,
        "LevelConfig": "Miami City Level 5", "LeaderboardId": "rush", "OpponentsData": {"Count": 2},
        "Missions": [{"Flags": [{"Goal": "FinishTheRace"}], "Count": 2, "CurrencyReward": {"_type": "Token", "_amount": 7}},
                     {"Flags": [{"Goal": "UseCarWithStars", "Value": 3}], "CurrencyReward": {"_amount": 1}}]})");
    StartInLobby();
    const auto tokens = Tokens();
    Play("tap events-tile\ntap rookie_rush\nuntil EventMissionNeededStarsContainer\ntap choose-ride");
    RaceWith("Camry");
    EXPECT_EQ(Get<IAiOpponentController>().Cars().size(), 2U);
    Play("until \"0/2\"\nuntil \"1/2\"");
    ReturnTo("EventScreen");
    EXPECT_EQ(Tokens(), tokens + 7);
    EXPECT_EQ(Drive().Text("tickets"), "7/10");
    EXPECT_THAT(Drive().Text("best-time"), testing::MatchesRegex("00:[0-9]{2}\\.[0-9]{3}"));
    Play("tap leaderboard\nuntil ScoreRow\ntap back\ntap choose-ride");

    RaceWith("Camry");
    // RaceWith stops on the rewards page, before the results are closed. The game restarts there,
    // so the second seven tokens must come out of the save and be revealed in the lobby: 7 + 7 =
    // 14.
    Restart();
    Play("until RewardsPopup");
    ReturnTo("events-tile");
    EXPECT_EQ(Tokens(), tokens + 14);
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(2, 0));
}

TEST_F(EventsTest, ALentCarIsMaxedAndCostsNoFuelInEveryRetryOfEitherKindOfEventAndNeverBecomesThePlayers) {
    // Without the autopilot this level is lost, which is what the retries below depend on.
    OverrideContent("tracks/Miami City/Miami City Level 5.track", "pace 170\nflat\npolice\n");
    // The fields stand without their outer braces, so the same rules can serve as a whole daily
    // event and as a stage in a special one.
    const std::string event = R"("TitleKey": "event_rookie_rush", "Tickets": 3, "LevelConfig": "Miami City Level 5",
        "OpponentsData": {"Count": 1}, "AvailableCars": ["M3"], "FreeTry": true, "UseMaxCar": true, "DontUseFuel": true,
        "Missions": [{"Flags": [{"Goal": "FinishTheRace"}], "CurrencyReward": {"_amount": 1}}])";
    OverrideContent("config/daily_events/rookie_rush.json", "{" + event + "}");
    OverrideContent("config/special_events/Stiletto Trials.json", R"({"Id": "tuatra", "Stages": [{)" + event + "}]}");
    StartInLobby();
    auto& garage = Get<IGarageManager>();
    const CarSpecs::Spec rated = garage.GetCarSpec(CarId::M3, SpecType::TopSpeed);
    const int tank = garage.GetFuel(CarId::M3);
    // Looks at the live race, so call it while the race's cars still exist. M3 is the only
    // available car, so the opponent drives one too.
    const auto expectTheEventsRules = [&] {
        EXPECT_EQ(Get<ICarController>().Car()->TopSpeed(), rated.MaxPro);
        EXPECT_EQ(Get<IAiOpponentController>().Cars().at(0)->Config().Id, CarId::M3);
        EXPECT_EQ(garage.GetFuel(CarId::M3), tank);
    };

    const struct {
        const char* kind;
        const char* way;
        const char* screen;
    } kinds[]{{"daily", "tap events-tile\ntap rookie_rush", "EventScreen"},
              {"special", "tap special-tile\ntap stage-1", "SpecialEventStageScreen"}};
    // Each kind gets three races: two without the autopilot that end at the retry button, and a
    // third that is finished. The rules are checked in all of them because a retry must not fall
    // back to the player's own car data.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        Play(std::string(kind.way) + "\ntap choose-ride\ntap car-M3\ntap play\nuntil retry 60");
        expectTheEventsRules();
        Play("tap retry\nuntil GameUI\nuntil retry 60");
        expectTheEventsRules();
        Play("tap retry\nautopilot\nuntil goals-page");
        expectTheEventsRules();
        ReturnTo(kind.screen);
        EXPECT_EQ(garage.GetFuel(CarId::M3), tank);
        EXPECT_FALSE(garage.IsCarUnlocked(CarId::M3));
        Play("tap home\nuntil events-tile");
    }
    EXPECT_THAT(Counts("rookie_rush"), ElementsAre(1));
}

TEST_F(EventsTest, ARetryOfANoFuelRaceIsOfferedWithAnEmptyTank) {
    OverrideContent("tracks/Miami City/Miami City Level 5.track", "pace 170\nflat\npolice\n");
    EditContent("config/daily_events/rookie_rush.json", R"("Tickets")", R"("DontUseFuel": true, "Tickets")");
    StartInLobby();
    auto& garage = Get<IGarageManager>();
    while (garage.GetFuel(CarId::Camry) > 0) garage.UseFuel(CarId::Camry);
    // The tank is already empty at the start and at the retry, so neither may ask for fuel.
    Play("tap events-tile\ntap rookie_rush\ntap choose-ride\ntap car-Camry\ntap play\nuntil retry 60");
    Play("tap retry\nuntil GameUI\nuntil retry 60");
    EXPECT_EQ(garage.GetFuel(CarId::Camry), 0);
}

TEST_F(EventsTest, ShortTicketsCostNoFuelAndComeBackByWaitingWatchingOrPaying) {
    StartInLobby();
    Daily().UseTickets(10);
    const int fuel = Get<IGarageManager>().GetFuel(CarId::Camry);
    const auto tokens = Tokens();
    Play("tap events-tile\ntap rookie_rush\ntap choose-ride\nuntil RefillTicketsPopup");
    EXPECT_EQ(Get<IGarageManager>().GetFuel(CarId::Camry), fuel);
    EXPECT_EQ(Drive().Text("price"), "50");

    // 1,500 seconds are 25 minutes, enough for two ten-minute steps with time to spare for the
    // taps. The ad adds the third ticket.
    Play("sleep 1500\nuntil RefillTicketsPopup/\"2/10\"\ntap watch-ad\nuntil RefillTicketsPopup/\"3/10\" 60");
    Get<IRewardManager>().Reward({Ticket{TicketType::Daily, 2}});
    Play("tap refill\ngone RefillTicketsPopup");
    // The two rewarded tickets make five. A full refill was priced at 50 for ten, or five tokens
    // each, so the five still missing cost 25.
    EXPECT_EQ(Tokens(), tokens - 25);
    EXPECT_TRUE(Daily().IsTicketsFull());

    Daily().UseTickets(10);
    // The refill below is refused only if the player can't pay, so the test stops here when the
    // tokens would be enough.
    ASSERT_LT(Tokens(), Daily().GetTicketsRefillPrice());
    Daily().RefillAllTickets();
    EXPECT_EQ(Daily().Tickets().Value(), 0);
    EXPECT_TRUE(Special().IsTicketsFull());
}

TEST_F(EventsTest, TheFirstTapOnACardSelectsItAndTheSecondEntersIt) {
    StartInLobby();
    // This card is already selected when the list opens, which is why other tests enter
    // rookie_rush with a single tap.
    Play("tap events-tile\nuntil rookie_rush/enter");
    EXPECT_EQ(Drive().Text("details/title"), "ROOKIE RUSH");
    Play("tap test_drive\nuntil test_drive/enter\ngone rookie_rush/enter");
    EXPECT_EQ(Drive().Text("details/title"), "TEST DRIVE");
    EXPECT_FALSE(Drive().Sees("EventScreen"));
    Play("wait 0.5\ntap test_drive\nuntil EventScreen");
    EXPECT_EQ(Drive().Text("EventScreen/title"), "TEST DRIVE");
}

TEST_F(EventsTest, TheEnterBadgeBelowTheSelectedCardEntersItToo) {
    StartInLobby();
    // The badge hangs below the card, out of the card's own rectangle.
    Play("tap events-tile\nuntil rookie_rush/enter\nwait 0.5\ntap rookie_rush/\"Enter\"\nuntil EventScreen");
    EXPECT_EQ(Drive().Text("EventScreen/title"), "ROOKIE RUSH");
}

TEST_F(EventsTest, TheTicketsPanelShowsTheWaitOnlyWhileTicketsComeBack) {
    StartInLobby();
    Play("tap events-tile\ntap rookie_rush\nuntil EventScreen");
    // A fresh counter's first check moves the due time from the unset date to the next step, and keeps it full.
    const DateTime now = Get<ITimeService>().Time();
    EXPECT_GT(Daily().GetNextTicketTime(), now);
    EXPECT_LE(Daily().GetNextTicketTime(), now.AddMinutes(10));
    EXPECT_TRUE(Daily().IsTicketsFull());

    Node& panel = Drive().Until("EventScreen/TicketsPanel");
    const auto& button = *Drive().Until("EventScreen/add-tickets").Get<Button>();
    EXPECT_EQ(panel.Ui().Size().x, 400);
    EXPECT_FALSE(Drive().Sees("EventScreen/TicketsPanel/timer"));
    EXPECT_FALSE(button.IsInteractable());

    Daily().UseTickets(1);
    // Gives the panel a moment to notice a change that was made on the manager and not through the
    // screen.
    Drive().Wait(0.1);
    EXPECT_EQ(panel.Ui().Size().x, 1045);
    EXPECT_EQ(Drive().Text("EventScreen/TicketsPanel/tickets"), "9/10");
    EXPECT_TRUE(Drive().Sees("EventScreen/TicketsPanel/timer"));
    EXPECT_TRUE(button.IsInteractable());
    // Showing an event gives it no entry: only a race does.
    EXPECT_THAT(Stored(DailyKey), Not(HasSubstr("rookie_rush")));
}

TEST_F(EventsTest, AStageOpensWhenEveryMissionBeforeItHasBeenCompletedAsOftenAsItCan) {
    const auto mission = [](const char* goal, int count) {
        return fmt::format(R"({{"Flags": [{{"Goal": "{}"}}], "Count": {}, "CurrencyReward": {{"_amount": 1}}}})", goal,
                           count);
    };
    const auto stage = [](const std::string& missions) {
        return R"({"TitleKey": "special_stage_1", "LevelConfig": "Miami City Level 5", "Missions": [)" + missions +
               "]}";
    };
    OverrideContent(
        "config/special_events/Stiletto Trials.json",
        R"({"Id": "tuatra", "Stages": [)" +
            stage(mission("FinishTheRace", 1) + "," + mission("WinTheRace", 2) + "," + mission("ShockWaves", 1)) + "," +
            stage("") + "," + stage(mission("FinishTheRace", 1)) + "]}");
    StartInLobby();
    const SpecialEventConfig& event = Special().GetConfig("tuatra");
    auto& game = Get<IGameManager>();
    game.SpecialEventConfig = &event;
    game.SpecialEventStageConfig = &event.Stages[0];
    const auto race = [&](std::initializer_list<size_t> missions, double time, bool failed = false) {
        Car& car = Outcome(GameplayType::SpecialEvent, 1, failed);
        car.RacingTime = time;
        Special().HandleRaceResults(car, FlagsOf(event.Stages[0], missions));
    };

    // The stage after one without missions is open from the start.
    EXPECT_TRUE(Special().IsStageUnlocked(event, event.Stages[2]));
    race({0, 1, 2}, 50'000, true);
    EXPECT_EQ(Special().GetEventBestTime("tuatra", event.Stages[0]), 0);
    // The limits are 1, 2 and 1. The races bring the counts to 0/1/0, then 1/2/0, then leave them
    // there because the second mission is full, and at last to 1/2/1, which opens the next stage.
    // Extra wins can't make up for a missing mission.
    const struct {
        std::initializer_list<size_t> missions;
        bool opens;
    } races[]{{{1}, false}, {{0, 1}, false}, {{1}, false}, {{2}, true}};
    for (const auto& each : races) {
        race(each.missions, 40'000);
        EXPECT_EQ(Special().IsStageUnlocked(event, event.Stages[1]), each.opens);
    }
    EXPECT_EQ(Special().GetEventCompletedMissionsCount("tuatra", 1, event.Stages[0].Missions[1]), 2);
    EXPECT_EQ(Special().GetEventBestTime("tuatra", event.Stages[0]), 40'000);
}

TEST_F(EventsTest, AMissionRowShowsItsCountAndACallForStarsStandsBeforeIt) {
    OverrideContent("config/daily_events/rookie_rush.json", R"({"TitleKey": "event_rookie_rush", "Tickets": 1,
        "LevelConfig": "Miami City Level 5", "Missions": [
        {"Flags": [{"Goal": "FinishTheRace"}, {"Goal": "UseCarWithStars", "Value": 3}], "Count": 3, "CurrencyReward": {"_amount": 1}},
        {"Flags": [{"Goal": "WinTheRace"}, {"Goal": "UseCarWithStars", "Value": 1}], "Count": 3, "CurrencyReward": {"_amount": 1}},
        {"Flags": [{"Goal": "ShockWaves"}], "Count": 3, "CurrencyReward": {"_amount": 1}}]})");
    // CompletedMissions holds a zero-based mission index for each completion: none for the first
    // mission, one for the second and three for the third. The end date is the coming midnight;
    // one already past would clear the counts.
    Store(DailyKey, R"({"Results": [{"Name": "rookie_rush", "CompletedMissions": [1, 2, 2, 2],
        "EndDateTime": {"_dateTimeString": "01/05/2027 00:00:00"}}]})");
    StartInLobby();
    Play("tap events-tile\ntap rookie_rush\nuntil EventMissionNeededStarsContainer");
    // The one-star Camry falls short of the first mission's three stars but meets the second's
    // one, so there is a single container.
    EXPECT_FALSE(Drive().Sees("EventMissionNeededStarsContainer#2"));
    const struct {
        bool progress, completed;
        const char* count;
    } rows[]{{false, false, "0/3"}, {true, false, "1/3"}, {false, true, "3"}};
    for (size_t row = 0; row < std::size(rows); ++row) {
        const std::string item = "EventMissionItem#" + std::to_string(row + 1);
        EXPECT_EQ(Drive().Sees(item + "/progress"), rows[row].progress) << row;
        EXPECT_EQ(Drive().Sees(item + "/completed"), rows[row].completed) << row;
        const char* label = rows[row].completed  ? "/completed-count"
                            : rows[row].progress ? "/progress-count"
                                                 : "/start-count";
        EXPECT_EQ(Drive().Text(item + label), rows[row].count) << row;
    }
}

TEST_F(EventsTest, CompletingAStageOpensTheNextOneOnTheLadderThatWasLeftWaiting) {
    Shorten("Miami City", 5);
    // The same stage is used twice. It needs two completions, so one race leaves the second stage
    // locked. The car is lent, as the player owns only the Camry.
    const std::string stage = R"({"TitleKey": "special_stage_1", "Tickets": 2, "LevelConfig": "Miami City Level 5",
        "FreeTry": true, "DontUseFuel": true, "AvailableCars": ["Tuatra"],
        "Missions": [{"Flags": [{"Goal": "FinishTheRace"}], "Count": 2, "CurrencyReward": {"_type": "Token", "_amount": 7}}]})";
    OverrideContent("config/special_events/Stiletto Trials.json",
                    R"({"Id": "tuatra", "Stages": [)" + stage + "," + stage + "]}");
    StartInLobby();
    const auto tokens = Tokens();
    Play("tap special-tile\nuntil stage-2/locked");
    Drive().Until("stage-2/card").Get<Button>()->Clicked.Execute();
    Drive().Wait(0.5);
    EXPECT_FALSE(Drive().Sees("SpecialEventStageScreen"));
    Play("tap stage-1");
    for (const bool opens : {false, true}) {
        Play("tap choose-ride");
        RaceWith("Tuatra");
        ReturnTo("SpecialEventStageScreen");
        EXPECT_EQ(Special().IsStageUnlocked("tuatra", Special().GetConfig("tuatra").Stages[1]), opens);
    }
    EXPECT_EQ(Tokens(), tokens + 14);
    EXPECT_EQ(Special().Tickets().Value(), 6);
    EXPECT_TRUE(Daily().IsTicketsFull());
    // The ladder was opened before the races and must show the new state when the player goes back
    // to it.
    Play("tap back\nuntil stage-1/completed\ntap stage-2\nuntil \"0/2\"");

    // Unlike the daily counts, a stage's completion outlasts 30 days.
    Restart(TimeSpan::FromDays(30));
    EXPECT_TRUE(Special().IsStageCompleted("tuatra", Special().GetConfig("tuatra").Stages[0]));
}

}  // namespace
}  // namespace velorun
