#include "core/account/IAccountManager.hpp"
#include "core/config/LevelConfig.hpp"
#include "drive/Autopilot.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "modes/DuelFixture.hpp"
#include "platform/rooms/RelayRoomService.hpp"
#include "race/car/Car.hpp"
#include "race/flow/IGameController.hpp"
#include "race/level/IAiOpponentController.hpp"
#include "race/level/ICarController.hpp"

namespace velorun {
namespace {

using namespace testing;

TEST(DuelRatingTest, TheStakeGrowsWithTheOpponentsLead) {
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
    const std::pair<size_t, RoomValue> faults[]{{0, 9e5F}, {0, "x"}, {3, MaxViews}, {3, -40},    {4, 39},
                                                {4, -1},   {5, 7},   {6, -5},       {6, INT_MAX}};
    for (const auto& [field, value] : faults) EXPECT_FALSE(readWith(field, value)) << field;
    EXPECT_EQ(readWith(5, "\n" + std::string(500, 'a'))->Name, std::string(23, 'a'));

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
        EveryFrame(_polling, [this] { Peer.Poll(); });
    }

    void Await(const std::function<bool()>& condition) { ASSERT_TRUE(Drive().WaitFor(condition)); }

    void PeerJoins(int level = 0) {
        Peer.JoinRandomOrCreateRoom("peer", {.Properties = {{"level", level}}});
        Await([this] { return Peer.InRoom(); });
    }

    void PeerRaises(MatchEventCode code, const std::vector<RoomValue>& content = {}) {
        Peer.RaiseEvent(std::uint8_t(code), content, {.AddToRoomCache = true});
    }

    void PeerSendsItsCar() {
        PeerView = *Peer.AllocateViewId();
        PeerRaises(MatchEventCode::PlayerJoined, MatchCarData{{{6, 1}}, PeerView, CarId::M3, "<b>Ada", 1400}.Write());
    }

    void Search() {
        Play(SearchScript);
        Await([this] { return Match().IsReady().Value(); });
    }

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

    RelayRoomService Peer{{.Relay = *Endpoint::Parse(Options.Rooms), .Patience = std::chrono::milliseconds(16)}};
    int PeerView = 0;

private:
    Owner _polling;
};

TEST_F(DuelTest, TheReplicaFollowsThePeerWhoseQuittingIsAWin) {
    StartMatch();
    EXPECT_EQ(Duel().AvailableTickets(), 2);
    const Car& replica = *Get<IAiOpponentController>().Cars().at(0);
    EXPECT_EQ(replica.Config().Id, CarId::M3);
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
    // Its replica never leaves the grid, so on this screen the player leads all the way.
    PeerRaises(MatchEventCode::Finish);
    Play("autopilot\nuntil final-place");
    EXPECT_EQ(Drive().Text("final-place"), "2");
    EXPECT_EQ(Duel().Score(), 982);
    Play("tap standings");
    EXPECT_EQ(Drive().Text("driver"), "<b>Ada");
    Await([this] { return Peer.Players().size() == 1; });
}

TEST_F(DuelTest, AFailureInTheLeadIsALossWithNoRetry) {
    StartMatch();
    Play("autopilot 4");
    Car& car = *Get<ICarController>().Car();
    ASSERT_EQ(car.Position, 1);
    Node& hole = Autopilot::RaceScene()->Root->AddChild();
    hole.Tag = "Hole";
    car.TriggerEntered.Execute(hole.Add<BoxCollider>());
    Play("until reached\nwait 1");
    EXPECT_FALSE(Drive().Sees("retry"));
    Peer.Disconnect();
    Play("wait 1");
    EXPECT_EQ(Duel().Score(), 982);
}

TEST_F(DuelTest, QuittingARaceUnderWayLosesItAsAKillDoes) {
    StartMatch();
    Play("key escape\ntap exit-race\nuntil MultiplayerScreen\nwait 1\ntap home");
    EXPECT_EQ(Duel().Score(), 982);

    Peer.Disconnect();
    StartMatch();
    Restart();
    EXPECT_EQ(Duel().Score(), 964);
    Play("tap duel-tile\nwait 1");
    EXPECT_EQ(Drive().Text("score"), "964");
}

TEST_F(DuelTest, ARaceGoesOnToItsEndWhenTheRelayDies) {
    StartMatch();
    Relay.reset();
    Play("autopilot\nuntil final-place");
    EXPECT_EQ(Duel().Score(), 1040);
}

TEST_F(DuelTest, BackRefundsAtAnyMomentOfTheSearch) {
    Play("tap duel-tile");
    for (const int frames : {0, 1, 30}) {
        if (!Drive().Sees("CarScreen")) Play("tap find-opponent\ntap car-Camry");
        Play("wait 0.7\ntap play");
        Drive().Wait(frames * Driver::FrameSeconds);
        Drive().Until("cancel-search").Get<Button>()->Clicked.Execute();
        ExpectRefund();
    }
    Relay.reset();
    Play("tap find-opponent\ntap car-Camry\ntap play\nuntil no-connection\ntap cancel-search");
    ExpectRefund();
}

TEST_F(DuelTest, ASearchThatTheGameLeavesBeforeTheStartIsRefunded) {
    Search();
    PeerJoins();
    PeerSendsItsCar();
    Play("until GameIntroView\nkey escape\ntap exit-race");
    ExpectRefund();

    Peer.Disconnect();
    Play("tap home");
    Search();
    Restart();
    ExpectRefund();
    Restart();
    EXPECT_EQ(Duel().AvailableTickets(), 3);
}

TEST_F(DuelTest, NothingPausesTheRaceBehindTheSearch) {
    Search();
    Play("wait 0.5\nkey escape");
    Get<Input>().Push(Input::BackgroundEvent{true});
    PeerJoins();
    PeerSendsItsCar();
    Play("until GameUI\nkey escape\nuntil resume");
}

TEST_F(DuelTest, APeerWhoLeavesDuringTheCountdownCostsNothing) {
    Search();
    PeerJoins();
    PeerSendsItsCar();
    Play("until GameIntroView");
    Peer.Disconnect();
    Play("tap MessagePopup/ok\nuntil MultiplayerScreen");
    ExpectRefund();
}

TEST_F(DuelTest, AGuestRacesOnTheHostsLevelAndOnlyAHostStartsARace) {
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

TEST_F(DuelTest, ALevelThatIsNotOnTheListCallsTheRaceOff) {
    PeerJoins(9999);
    Play("tap duel-tile\ntap find-opponent\ntap car-Camry\ntap play\ntap MessagePopup/ok");
    ExpectRefund();
}

TEST_F(DuelFixture, RankRewardsComeOnceAndTicketsCanBeBought) {
    Store(RecordKey, R"({"Tickets":0,"Score":450,"CollectedRewardsCount":2})");
    StartInLobby();
    const std::int64_t tokens = Get<IAccountManager>().Tokens().Value();
    Play("tap duel-tile\nuntil RewardsPopup");
    Restart();
    Play("through duel-tile RewardsPopup/next RewardsPopup CarUnlockPopup/close\ntap duel-tile\nwait 1");
    EXPECT_FALSE(Drive().Sees("RewardsPopup"));
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), tokens + 40);
    EXPECT_EQ(Drive().Text("current-tier"), "BRONZE");

    Play("tap buy-tickets\ngone ticket-offers");
    EXPECT_EQ(Duel().AvailableTickets(), 3);
    EXPECT_EQ(Get<IAccountManager>().Tokens().Value(), tokens + 10);

    Duel().UseTicket(3);
    Play("tap watch-ad\nwait 1\ntap close-ad\nwait 1");
    EXPECT_EQ(Duel().AvailableTickets(), 0);
    Play("until watch-ad\ntap watch-ad\nuntil close-ad\ngone close-ad\ngone ticket-offers");
    EXPECT_EQ(Duel().AvailableTickets(), 1);
}

}  // namespace
}  // namespace velorun
