/*
 * Checks duels, from the rating sums and the reading of a peer's car data up to full races over a
 * relay. The game under test is driven through its screens, while the opponent is a bare relay
 * client that is polled as the game's frames run. A typical case searches, lets the peer join and
 * send its car, waits for the start, then compares place, score and tickets. Whoever enters the
 * relay first is the host, so the order of searching and joining picks the roles. Other cases
 * restart the game, stop the relay or cut the link to see who pays.
 */
#include <source_location>

#include "core/account/IAccountManager.hpp"
#include "core/config/LevelConfig.hpp"
#include "drive/Autopilot.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "modes/DuelFixture.hpp"
#include "platform/rooms/RelayRoomService.hpp"
#include "platform/rooms/RoomProtocol.hpp"
#include "race/car/Car.hpp"
#include "race/duel/IMatchController.hpp"
#include "race/flow/IGameController.hpp"
#include "race/level/IAiOpponentController.hpp"
#include "race/level/ICarController.hpp"
#include "race/track/Level.hpp"
#include "support/LossyProxy.hpp"

namespace velorun {
namespace {

using namespace testing;

TEST(DuelRatingTest, TheStakeGrowsWithTheOpponentsLead) {
    // The player stands at 1,000 throughout. A lead of 309 still has the lowest stake, a lead of
    // 400 pays 40 or costs 18, and leads of 500 and 4,000 have the same stake, so it stops
    // growing.
    const struct {
        int opponent, win, loss;
    } cases[]{{600, 30, -13}, {1309, 30, -13}, {1400, 40, -18}, {1500, 50, -22}, {5000, 50, -22}};
    for (const auto& [opponent, win, loss] : cases) {
        EXPECT_EQ(RatingChange(1000, opponent, true), win) << opponent;
        EXPECT_EQ(RatingChange(1000, opponent, false), loss) << opponent;
    }
}

TEST(MatchCarDataTest, WhatAPeerSendsIsChecked) {
    const MatchCarData sound{{{4, 1}}, 2 * MaxViews, CarId::Jesko, "Ada", 1400};
    const auto readWith = [&](size_t field, RoomValue value) {
        RoomEvent event{.Content = sound.Write(), .Sender = 2};
        event.Content[field] = std::move(value);
        return MatchCarData::Read(event);
    };
    // With sender 2, the view 2 * MaxViews passes but MaxViews does not: a peer may not name a
    // view outside its own range.
    const std::pair<size_t, RoomValue> faults[]{{0, 9e5F}, {0, "x"}, {3, MaxViews}, {3, -40},    {4, 39},
                                                {4, -1},   {5, 7},   {6, -5},       {6, INT_MAX}};
    for (const auto& [field, value] : faults) EXPECT_FALSE(readWith(field, value)) << field;
    EXPECT_EQ(readWith(5, "\n" + std::string(500, 'a'))->Name, std::string(23, 'a'));

    // The score is the last field and may be missing, which reads as 0. Once the name is gone too,
    // the whole message is refused.
    RoomEvent shorter{.Content = sound.Write(), .Sender = 2};
    shorter.Content.pop_back();
    EXPECT_EQ(MatchCarData::Read(shorter)->Score, 0);
    shorter.Content.pop_back();
    EXPECT_FALSE(MatchCarData::Read(shorter));
}

/// The other player is a bare client of the relay, which does what the test says.
class DuelTest : public DuelFixture {
protected:
    void SetUp() override {
        StartInLobby();
        KeepPolling();
        Peer.EventReceived.Subscribe(_peer, [this](const RoomEvent& event) { PeerWasTold.push_back(event.Code); });
    }

    /// The game stops and starts again, as after a kill: only what it saved is left. The peer goes on.
    void Restart() {
        GameTest::Restart();
        KeepPolling();
    }

    /// With the record as the fixture made it, for the next case of a table.
    void StartAfresh() {
        Store(RecordKey, FreshRecord);
        StartInLobby();
        KeepPolling();
    }

    // The default argument is evaluated at the call, so a failure names the caller's line. A
    // failed ASSERT returns from this helper only; the test itself goes on.
    void Await(const std::function<bool()>& condition, std::source_location where = std::source_location::current()) {
        ASSERT_TRUE(Drive().WaitFor(condition)) << "from line " << where.line();
    }

    void PeerJoins(int level = 0, std::source_location where = std::source_location::current()) {
        RoomProperties properties{{"level", level}};
        // A level beyond the list has no track to measure, so the room is described without a
        // start or finish. Helpers that look up the finish cannot be used with such a room.
        if (level < std::ssize(Duel().Levels())) {
            const auto& track = *Assets::Shared().Load<TrackFile>(Duel().Levels()[size_t(level)]->AssetName);
            properties.emplace(RoomProtocol::StartProperty, Level::StartX);
            properties.emplace(RoomProtocol::FinishProperty, Level::FinishLineX(track));
        }
        Peer.JoinRandomOrCreateRoom("peer", {.Properties = properties});
        Await([this] { return Peer.InRoom(); }, where);
    }

    void PeerRaises(MatchEventCode code, const std::vector<RoomValue>& content = {}) {
        // Kept in the room's cache, so that a game which joins after the event was raised can
        // still be given it.
        Peer.RaiseEvent(std::uint8_t(code), content, {.AddToRoomCache = true});
    }

    /// As a game does: to both, and not cached. With `overTheLine`, its car's poses drive there first, from the start
    /// of the track.
    void PeerFinishes(bool overTheLine) {
        const float line = std::get<float>(Peer.Properties().at(RoomProtocol::FinishProperty));
        // Poses advance by half of MaxStep, so no single move is as long as the limit. The last
        // one lies between half a step and a full step beyond the line. Without `overTheLine` the
        // loop never runs, and the finish is claimed with no drive behind it.
        for (float x = Level::StartX; overTheLine && x < line + RoomProtocol::MaxStep; x += RoomProtocol::MaxStep / 2) {
            Peer.SendPose(PeerView, {{x, 1}}, 1);
        }
        Peer.RaiseEvent(std::uint8_t(MatchEventCode::Finish), {}, {.To = Receivers::All});
    }

    /// Drives until the car is that far from the line.
    void DriveUntilShortOfTheLine(float metres) {
        const float line = std::get<float>(Peer.Properties().at(RoomProtocol::FinishProperty));
        Autopilot pilot(Drive());
        constexpr double LongestRace = 300;
        ASSERT_TRUE(Drive().WaitFor(
            [&] {
                pilot.Step();
                return Get<ICarController>().Car()->Body().Position().x >= line - metres;
            },
            LongestRace));
        pilot.ReleaseKeys();
    }

    /// Drives on to the result, if the race is still on.
    void ExpectResult(const std::string& place, int score) {
        Play("autopilot\nuntil final-place");
        EXPECT_EQ(Drive().Text("final-place"), place);
        EXPECT_EQ(Duel().Score(), score);
    }

    void PeerSendsItsCar() {
        // Call PeerJoins first, since the view id is allocated in the room. The rating of 1,400
        // against the player's 1,000 makes a win worth 40 and a loss 18, hence the 1040 and 982 in
        // the cases below. The tag in the name has to show up as plain text in the standings.
        PeerView = *Peer.AllocateViewId();
        PeerRaises(MatchEventCode::PlayerJoined, MatchCarData{{{6, 1}}, PeerView, CarId::M3, "<b>Ada", 1400}.Write());
    }

    void Search(std::source_location where = std::source_location::current()) {
        Play(SearchScript);
        Await([this] { return Match().IsReady().Value(); }, where);
    }

    // Searching before the peer joins makes the player's game the host. On return the countdown is
    // over and a ticket has been spent.
    void StartMatch() {
        Search();
        PeerJoins();
        PeerSendsItsCar();
        Play("gone SearchingForOpponentView");
        Await([this] { return Get<IGameController>().Started().Value(); });
    }

    void ExpectRefund() {
        Play("gone SearchingForOpponentView\nwait 0.5");
        EXPECT_FALSE(Autopilot::RaceScene());
        EXPECT_EQ(Duel().AvailableTickets(), 3);
        EXPECT_EQ(Duel().Score(), 1000);
        EXPECT_EQ(Get<IGarageManager>().GetFuel(CarId::Camry), Get<IGarageManager>().GetConfig(CarId::Camry).Fuel);
    }

    // Built once the base has set Options.Rooms to the relay's own address, and not moved by a
    // later change of that option.
    RelayRoomService Peer{{.Relay = *Endpoint::Parse(Options.Rooms), .Patience = std::chrono::milliseconds(16)}};
    int PeerView = 0;
    std::vector<std::uint8_t> PeerWasTold;

private:
    void KeepPolling() {
        // Ends the earlier job first, or the peer could be polled twice in a frame after a
        // restart.
        _polling.EndJobs();
        EveryFrame(_polling, [this] { Peer.Poll(); });
    }

    // Declared after Peer and PeerWasTold, so both owners are destroyed before the objects that
    // their callbacks use.
    Owner _peer;
    Owner _polling;
};

TEST_F(DuelTest, TheReplicaFollowsThePeerWhoseQuittingIsAWin) {
    StartMatch();
    EXPECT_EQ(Duel().AvailableTickets(), 2);
    const Car& replica = *Get<IAiOpponentController>().Cars().at(0);
    EXPECT_EQ(replica.Config().Id, CarId::M3);
    // The peer moves one metre a frame, from 6 to 125. The replica may trail behind, so the check
    // accepts 110 to 126.
    for (int frame = 0; frame < 120; ++frame) {
        Peer.SendPose(PeerView, {{6.F + float(frame), 1}}, Driver::FrameSeconds);
        Drive().Frame();
    }
    EXPECT_NEAR(replica.Body().Position().x, 118, 8);

    Peer.Disconnect();
    Play("until final-place");
    EXPECT_EQ(Drive().Text("final-place"), "1");
    EXPECT_EQ(Duel().Score(), 1040);
}

TEST_F(DuelTest, TheRelaysOrderCallsTheFinishWhateverThePlayerSaw) {
    StartMatch();
    std::vector<float> lines;
    for (const BoxCollider* box : Autopilot::RaceScene()->Root->GetAllInChildren<BoxCollider>()) {
        if (box->HasTag("Finish")) lines.push_back(box->GetNode().WorldPosition().x);
    }
    const float agreed = std::get<float>(Peer.Properties().at(RoomProtocol::FinishProperty));
    EXPECT_THAT(lines, ElementsAre(FloatNear(agreed, 0.01F)));

    // Its replica never leaves the grid, so on this screen the player leads all the way.
    PeerFinishes(true);
    ExpectResult("2", 982);
    Play("tap standings");
    EXPECT_EQ(Drive().Text("driver"), "<b>Ada");
    Await([this] { return Peer.Players().size() == 1; });
}

TEST_F(DuelTest, AFinishCountsOnlyFromACarOverTheLineOnceTheCarsAreOff) {
    // In the countdown, though over the line; and in the race, short of it.
    for (const bool inTheCountdown : {true, false}) {
        Search();
        PeerJoins();
        PeerSendsItsCar();
        Play("until GameIntroView");
        if (!inTheCountdown) Await([this] { return Get<IGameController>().Started().Value(); });
        PeerFinishes(inTheCountdown);
        Play("wait 0.5");
        EXPECT_FALSE(Match().FinishingPlace()) << inTheCountdown;
        // The rating is kept over the restart, so the second win starts from 1,040. The peer's
        // lead is then 360 instead of 400, and the win pays 36 instead of 40, which gives 1,076.
        ExpectResult("1", inTheCountdown ? 1040 : 1076);
        EXPECT_THAT(PeerWasTold, Contains(std::uint8_t(MatchEventCode::Finish)));
        Peer.Disconnect();
        PeerWasTold.clear();
        Restart();
    }
}

TEST_F(DuelTest, AFailureInTheLeadIsALossWithNoRetry) {
    StartMatch();
    Play("autopilot 4");
    Car& car = *Get<ICarController>().Car();
    ASSERT_EQ(car.Position, 1);
    // A hole is made by hand and its trigger fired on the car, so the failure comes while the
    // player leads and does not depend on where the track has its holes. The peer's later exit
    // would be a win in a running race, but must not undo this loss.
    Node& hole = Autopilot::RaceScene()->Root->AddChild();
    hole.Tag = "Hole";
    car.TriggerEntered.Execute(hole.Add<BoxCollider>());
    Play("until reached\nwait 1");
    EXPECT_FALSE(Drive().Sees("retry"));
    Peer.Disconnect();
    Play("wait 1");
    EXPECT_EQ(Duel().Score(), 982);
}

TEST_F(DuelTest, LeavingOnceTheCountdownHasBegunLosesTheRaceAsAKillDoes) {
    for (const char* stage : {"until GameIntroView", "until GameUI"}) {
        Search();
        PeerJoins();
        PeerSendsItsCar();
        Play(stage);
        Play("key escape\ntap exit-race\nuntil MultiplayerScreen\nwait 1\ntap home");
        EXPECT_EQ(Duel().Score(), 982) << stage;
        Await([this] { return Peer.Players().size() == 1; });
        Peer.Disconnect();

        // The loss just taken is still on the record, so this one goes from 982 to 964 and leaves
        // one ticket of three. StartAfresh puts the record back for the next stage.
        Search();
        PeerJoins();
        PeerSendsItsCar();
        Play(stage);
        Restart();
        EXPECT_EQ(Duel().Score(), 964) << stage;
        Play("tap duel-tile\nwait 1");
        EXPECT_EQ(Drive().Text("score"), "964");
        EXPECT_EQ(Duel().AvailableTickets(), 1);
        Peer.Disconnect();
        StartAfresh();
    }
}

TEST_F(DuelTest, AGameClosedOverTheLineBeforeItsResultLoses) {
    StartMatch();
    Autopilot pilot(Drive());
    ASSERT_TRUE(Drive().WaitFor(
        [&] {
            pilot.Step();
            // The wait ends on the first frame in which IsDecided() is false, and the restart
            // follows at once.
            return !Get<IMatchController>().IsDecided();
        },
        300));
    Restart();
    EXPECT_EQ(Duel().Score(), 982);
    // The other player sees it leave, and wins; or loses too, if the relay took the finish first: neither gains.
    Await([this] { return Peer.Players().size() == 1; });
}

TEST_F(DuelTest, AGameClosedOnItsResultsKeepsThem) {
    StartMatch();
    ExpectResult("1", 1040);
    Restart();
    EXPECT_EQ(Duel().Score(), 1040);
    Play("tap duel-tile\nwait 1");
    EXPECT_EQ(Drive().Text("score"), "1,040");
}

TEST_F(DuelTest, ARaceWhoseRelayDiesIsLostAtOnce) {
    StartMatch();
    Play("autopilot 5");
    Relay.reset();
    ExpectResult("2", 982);
    Play("tap MessagePopup/ok\ngone MessagePopup");
}

TEST_F(DuelTest, BackRefundsAtAnyMomentOfTheSearch) {
    Play("tap duel-tile");
    for (const int frames : {0, 1, 30}) {
        if (!Drive().Sees("CarScreen")) Play("tap find-opponent\ntap car-Camry");
        Play("wait 0.7\ntap play");
        Drive().Wait(frames * Driver::FrameSeconds);
        // Runs the click itself instead of a scripted tap, so the cancel comes right after the
        // chosen number of frames.
        Drive().Until("cancel-search").Get<Button>()->Clicked.Execute();
        ExpectRefund();
    }
    Relay.reset();
    Play("tap find-opponent\ntap car-Camry\ntap play\nuntil no-connection\ntap cancel-search");
    ExpectRefund();
}

TEST_F(DuelTest, ASearchThatTheGameLeavesBeforeTheCountdownIsRefunded) {
    Search();
    Restart();
    ExpectRefund();
    // A second restart checks that the refund is not paid again: the count stays at 3 instead of
    // rising to 4.
    Restart();
    EXPECT_EQ(Duel().AvailableTickets(), 3);

    Search();
    PeerJoins();
    Restart();
    ExpectRefund();
}

TEST_F(DuelTest, NothingPausesTheRaceBehindTheSearch) {
    Search();
    Play("wait 0.5\nkey escape");
    // Neither the escape key nor going to the background may leave a pause waiting for the race.
    // The script must reach GameUI unhindered, and only the escape pressed there brings up
    // `resume`.
    Get<Input>().Push(Input::BackgroundEvent{true});
    PeerJoins();
    PeerSendsItsCar();
    Play("until GameUI\nkey escape\nuntil resume");
}

TEST_F(DuelTest, APeerWhoLeavesBeforeTheCountdownCostsNothingAndInItLoses) {
    Search();
    PeerJoins();
    Peer.Disconnect();
    Play("tap MessagePopup/ok\nuntil MultiplayerScreen");
    ExpectRefund();

    Play("tap home");
    Search();
    PeerJoins();
    PeerSendsItsCar();
    Play("until GameIntroView");
    Peer.Disconnect();
    ExpectResult("1", 1040);
}

TEST_F(DuelTest, AGuestRacesOnTheHostsLevelAndOnlyAHostStartsARace) {
    // Joining before the search makes the peer the host, so the player's game has to take over the
    // peer's level 5.
    PeerJoins(5);
    Search();
    EXPECT_EQ(Get<IGameManager>().SelectedLevelConfig, Duel().Levels().at(5));
    Play("tap cancel-search\nwait 0.5\ntap home");
    Peer.Disconnect();

    Search();
    PeerJoins();
    PeerRaises(MatchEventCode::Start);
    Play("wait 1");
    EXPECT_FALSE(Match().StartGame().Value());
}

TEST_F(DuelTest, AHostWhoStartsBeforeTheGuestIsInStartsNothing) {
    // Else the guest would race to a line where the relay takes no finish, and lose.
    PeerJoins();
    PeerSendsItsCar();
    PeerRaises(MatchEventCode::Start);
    Search();
    Play("wait 2");
    EXPECT_FALSE(Match().StartGame().Value());
    Play("tap cancel-search");
    ExpectRefund();
}

TEST_F(DuelTest, ALevelThatIsNotOnTheListCallsTheRaceOff) {
    PeerJoins(9999);
    Play("tap duel-tile\ntap find-opponent\ntap car-Camry\ntap play\ntap MessagePopup/ok");
    ExpectRefund();
}

/// The player's game reaches the relay through a wire that the test can cut.
class DuelOverAWireTest : public DuelTest {
protected:
    // Runs after Peer has been built, so the player's game goes through the wire while the peer
    // keeps its direct link to the relay.
    DuelOverAWireTest() { LayWire(); }

    void LayWire() {
        // With no delay, jitter or loss, Cut() is the sole disturbance. Laying a wire again
        // replaces the old one and changes the address, so the game has to be started afresh
        // afterwards.
        Wire.emplace(Relay->Port(), LossyProxy::Faults{.Delay = {}, .Jitter = {}, .Loss = 0});
        Options.Rooms = fmt::format("127.0.0.1:{}", Wire->Port());
    }

    std::optional<LossyProxy> Wire;
};

TEST_F(DuelOverAWireTest, APlayerWhoseLinkIsCutLosesThoughTheirCarDrivesOn) {
    // In the middle of the race; and just short of the line, so that its finish never reaches the relay.
    for (const float shortOfTheLine : {800.F, 20.F}) {
        SCOPED_TRACE(shortOfTheLine);
        StartMatch();
        DriveUntilShortOfTheLine(shortOfTheLine);
        Wire->Cut();
        ExpectResult("2", 982);
        Play("until MessagePopup/ok\ntap MessagePopup/ok\ngone MessagePopup");
        // The relay misses the player in its own time, which is not the game's.
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             Peer.Players().size() > 1 && std::chrono::steady_clock::now() < end;) {
            // Frame() also polls the peer, whose list of players could not shrink otherwise. The
            // sleep lets real time pass for the relay.
            Drive().Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(Peer.Players().size(), 1U);
        EXPECT_THAT(PeerWasTold, Not(Contains(std::uint8_t(MatchEventCode::Finish)))) << shortOfTheLine;

        Peer.Disconnect();
        PeerWasTold.clear();
        LayWire();
        StartAfresh();
    }
}

TEST_F(DuelFixture, RankRewardsComeOnceAndTicketsCanBeBought) {
    Store(RecordKey, R"({"Tickets":0,"Score":450,"CollectedRewardsCount":2})");
    StartInLobby();
    const std::int64_t tokens = Get<IAccountManager>().Tokens().Value();
    Play("tap duel-tile\nuntil RewardsPopup");
    // Restarts with the popup still open. The gain over both visits must be 40 tokens in all, and
    // the popup must then stay away.
    Restart();
    Play("through duel-tile RewardsPopup/next RewardsPopup CarUnlockPopup/close\ntap duel-tile\nwait 1");
    EXPECT_FALSE(Drive().Sees("RewardsPopup"));
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), tokens + 40);
    EXPECT_EQ(Drive().Text("current-tier"), "BRONZE");

    Play("tap buy-tickets\ngone ticket-offers");
    EXPECT_EQ(Duel().AvailableTickets(), 3);
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), tokens + 10);

    Duel().UseTicket(3);
    // Closed after a second, the ad pays nothing. Left to run until it can be closed, it pays one
    // ticket.
    Play("tap watch-ad\nwait 1\ntap close-ad\nwait 1");
    EXPECT_EQ(Duel().AvailableTickets(), 0);
    Play("until watch-ad\ntap watch-ad\nuntil close-ad\ngone close-ad\ngone ticket-offers");
    EXPECT_EQ(Duel().AvailableTickets(), 1);
}

}  // namespace
}  // namespace velorun
