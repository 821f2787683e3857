/*
 * Plays whole matches between room services and a relay over the loopback address. The fixture
 * owns the relay and the racers, and nearly all waiting goes through one helper that polls each
 * racer until a condition holds, since a racer learns of events, joins and losses by being polled.
 * Each racer writes down what it is told, and the tests compare these diaries in order. Below that
 * level, bare sockets send broken packets and ENet hosts flood the relay, while proxies on the
 * wire add delay and loss or cut it.
 */
#include <deque>

#include <enet/enet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/rooms/RelayLink.hpp"
#include "platform/rooms/RelayRoomService.hpp"
#include "server/relay/LocalRelay.hpp"
#include "server/relay/Relay.hpp"
#include "support/LossyProxy.hpp"

namespace velorun {
namespace {

using namespace std::chrono_literals;
using namespace RoomProtocol;
using testing::ElementsAre;

// The second value has the relay keep the event for those who join later: Bob gets one that Ann
// raised before he came.
constexpr RaiseOptions Cached{Receivers::Others, true};
constexpr RaiseOptions ToAll{Receivers::All};

/// Where the track and the finish line of every room in these tests are.
constexpr float StartLine = -50;
constexpr float FinishLine = 100;

/// A game's room service, searching from the start, and a diary of what it has been told.
struct Racer : Owner {
    // Subscribes to everything before the search begins, so that the diary misses nothing. The
    // level it notes is that of the room joined: a racer who searched with 5 may write down 3.
    explicit Racer(RelayRoomService::Options options, const std::string& name = "Racer", int level = 0)
        : Rooms(std::move(options)) {
        Rooms.Joined.Subscribe(*this, [this] {
            Diary.push_back(fmt::format("joined level {}", std::get<int>(Rooms.Properties().at("level"))));
        });
        Rooms.PlayerEntered.Subscribe(*this, [this](const RoomPlayer& who) { Diary.push_back(who.Nickname + " in"); });
        Rooms.PlayerLeft.Subscribe(*this, [this](const RoomPlayer& who) { Diary.push_back(who.Nickname + " out"); });
        Rooms.Disconnected.Subscribe(*this, [this](DisconnectCause cause) { Cause = cause; });
        Rooms.EventReceived.Subscribe(*this, [this](const RoomEvent& event) {
            Diary.push_back(fmt::format("{} from {}", event.Code, event.FromMaster ? "master" : "guest"));
            Events.push_back(event);
        });
        // Each room has two seats. The properties take effect only when the search ends in a new
        // room; one who is seated in another's room gets the properties of that room.
        Rooms.JoinRandomOrCreateRoom(name,
                                     {2, {{"level", level}, {StartProperty, StartLine}, {FinishProperty, FinishLine}}});
    }

    RelayRoomService Rooms;
    std::vector<std::string> Diary;
    std::vector<RoomEvent> Events;
    std::optional<DisconnectCause> Cause;
};

class RoomsTest : public testing::Test {
protected:
    // The new relay starts while the old one still runs. Port 0 lets the system choose a free
    // port, so the two cannot collide, and the address has to be asked for again afterwards.
    void StartRelay(RelayLimits limits) { _relay = Relay::TryStart({"127.0.0.1", 0}, limits); }
    Endpoint Address() const { return {"127.0.0.1", _relay->Port()}; }

    template <class... Arguments>
    Racer& Add(RelayRoomService::Options options, Arguments... arguments) {
        return _racers.emplace_back(std::move(options), arguments...);
    }

    // Returns for a racer who is turned away as well, so a test can look at the cause; waiting for
    // the room alone would end in an exception.
    Racer& Seat(const std::string& name, int level = 0) {
        Racer& racer = Add({Address()}, name, level);
        Until([&] { return racer.Rooms.InRoom() || racer.Cause; });
        return racer;
    }

    void Until(const std::function<bool()>& done, std::chrono::seconds limit = 30s) {
        // The condition is tested before the deadline and before any polling, so one that already
        // holds returns at once. The racers are polled between tests because nothing else brings
        // them their news, and running out of time throws, which fails the test.
        for (const auto deadline = std::chrono::steady_clock::now() + limit; !done();) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never happened");
            for (Racer& racer : _racers) racer.Rooms.Poll();
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Connects, sends the packets, and gives the reason for being dropped.
    DisconnectCause DroppedFor(const std::vector<Packet>& packets, std::uint32_t version = Version) {
        auto socket = RoomSocket::Dial(LoopbackAddress(_relay->Port()), version);
        std::optional<RoomSocket::Event> event;
        // Packets go out only once the connection stands. The event is replaced in every round,
        // and the wait ends only on a disconnect, so the cause read afterwards is that of the
        // drop. A relay that lets the client stay makes the wait throw.
        Until([&] {
            event = socket->Next();
            if (event && event->What == RoomSocket::Event::Kind::Connected) {
                for (const Packet& packet : packets) socket->Send(0, packet);
            }
            return event && event->What == RoomSocket::Event::Kind::Disconnected;
        });
        return event->Cause;
    }

    std::unique_ptr<Relay> _relay = Relay::TryStart({"127.0.0.1", 0}, {.MaxClients = 64});
    // A deque, because adding to its end leaves the racers where they are: tests hold references
    // to them and their subscriptions hold their addresses. Declared after the relay, so the
    // racers are destroyed first.
    std::deque<Racer> _racers;
};

TEST_F(RoomsTest, AMatchFromSearchToFinish) {
    Racer& ann = Seat("Ann", 3);
    const std::vector<RoomValue> car{1.5F, -7, "Ann <b>"};
    // Too long an event is refused by the game's own service, and Ann stays in the room.
    EXPECT_FALSE(ann.Rooms.RaiseEvent(1, {std::string(2000, 'x')}));
    EXPECT_TRUE(ann.Rooms.RaiseEvent(1, car, Cached));
    // Events keep their order, so when this one has come back to Ann, the relay has dealt with the
    // cached event too, and Bob, who joins next, must be given it.
    ann.Rooms.RaiseEvent(9, {}, {Receivers::All});
    Until([&] { return !ann.Events.empty(); });

    Racer& bob = Seat("Bob", 5);
    EXPECT_TRUE(ann.Rooms.IsMasterClient());
    EXPECT_FALSE(bob.Rooms.IsMasterClient());
    bob.Rooms.RaiseEvent(1, {}, Cached);
    // Ann's own 9 and Bob's 1. Waiting for both fixes the order in her diary before she raises the
    // next.
    Until([&] { return ann.Events.size() == 2; });
    ann.Rooms.RaiseEvent(2, {}, {Receivers::All, true});

    const int view = ann.Rooms.AllocateViewId().value();
    EXPECT_EQ(ViewOwner(view), ann.Rooms.LocalPlayer());
    // A pose that is no number gets a client dropped when it reaches the relay, so the service has
    // to hold it back for Ann to stay.
    ann.Rooms.SendPose(view, {{NAN, 0}}, 1);
    // Goes forward by no more than MaxStep at a time, since a longer jump is not taken in full.
    for (float x = StartLine; x < 99; x += MaxStep) ann.Rooms.SendPose(view, {{x, 2}}, 1);
    ann.Rooms.SendPose(view, {{99, 2}, 30}, 1);
    Until([&] { return bob.Rooms.FollowPose(view, 0) && ann.Events.size() == 3; });
    // A little in the past, between the last two.
    EXPECT_NEAR(bob.Rooms.FollowPose(view, 0)->Position.x, 99, MaxStep);
    EXPECT_EQ(bob.Rooms.FollowPose(view, 0)->Position.y, 2);

    // Raised right before leaving, and still has to reach Bob ahead of the news that Ann is out.
    ann.Rooms.RaiseEvent(3, {});
    ann.Rooms.Disconnect();
    Until([&] { return bob.Rooms.IsMasterClient(); });
    EXPECT_THAT(ann.Diary, ElementsAre("joined level 3", "9 from master", "Bob in", "1 from guest", "2 from master"));
    EXPECT_THAT(bob.Diary, ElementsAre("joined level 3", "1 from master", "2 from master", "3 from master", "Ann out"));
    EXPECT_EQ(bob.Events[0].Content, car);
    // The views of a player who has left go with the player.
    EXPECT_FALSE(bob.Rooms.FollowPose(view, 0));
    // Leaving by choice is not reported as a disconnection.
    EXPECT_FALSE(ann.Cause);

    // Bob's room has a free seat now, but it is not offered again: the newcomer gets a new room,
    // with the level searched for.
    EXPECT_THAT(Seat("Latecomer", 7).Diary, ElementsAre("joined level 7"));
    for (Racer& racer : _racers) racer.Rooms.Disconnect();
    Until([&] { return _relay->RoomCount() == 0; });
}

TEST_F(RoomsTest, AFinishGoesOnOnlyFromACarOverTheLineOnceTheMasterHasStartedAFullRoom) {
    Racer& ann = Seat("Ann");
    const int annsView = ann.Rooms.AllocateViewId().value();
    // Ann is alone, so neither event may go on. The start asks to be cached, and must not wait for
    // Bob either.
    ann.Rooms.RaiseEvent(FinishCode, {}, ToAll);
    ann.Rooms.RaiseEvent(StartCode, {}, {Receivers::All, true});
    Racer& bob = Seat("Bob");
    const int bobsView = bob.Rooms.AllocateViewId().value();
    const auto pose = [](Racer& racer, int view, float x) { racer.Rooms.SendPose(view, {{x, 0}}, 1); };
    // What the racer has been told since, once the relay has dealt with all that the racer has sent.
    const auto told = [&](Racer& racer) {
        // The event 9 serves as a marker behind all that the racer has sent before. Its return
        // shows that the relay has been through the earlier events, so a finish missing from the
        // list was held or dropped, not merely late.
        racer.Rooms.RaiseEvent(9, {}, ToAll);
        const auto count = [&] { return std::ranges::count(racer.Events, 9, &RoomEvent::Code); };
        // The count is taken once, when the lambda is made, and the wait ends when it has grown.
        Until([&, before = count()] { return count() > before; });
        std::vector<std::string> finishes;
        for (const RoomEvent& event : racer.Events) {
            if (event.Code == FinishCode) finishes.push_back(event.FromMaster ? "master" : "guest");
        }
        return finishes;
    };

    // Over the line before the start, and a guest who tries to start.
    pose(bob, bobsView, 2 * FinishLine);
    // Poses and events travel separately, so this makes sure that the relay has had Bob's pose
    // before his finish is raised.
    Until([&] { return ann.Rooms.FollowPose(bobsView, 0).has_value(); });
    bob.Rooms.RaiseEvent(StartCode, {}, ToAll);
    bob.Rooms.RaiseEvent(FinishCode, {}, ToAll);
    EXPECT_THAT(told(bob), ElementsAre());

    ann.Rooms.RaiseEvent(StartCode, {}, ToAll);
    // One unit short of the reach before the line, so Ann's finish has to wait although the match
    // has now been started.
    pose(ann, annsView, FinishLine - FinishReach - 1);
    ann.Rooms.RaiseEvent(FinishCode, {}, ToAll);
    bob.Rooms.RaiseEvent(FinishCode, {}, ToAll);
    EXPECT_THAT(told(ann), ElementsAre());
    EXPECT_THAT(told(bob), ElementsAre());

    // Held until their poses get there, a step at a time: a car that jumps is taken no further than it could drive.
    pose(ann, annsView, FinishLine + 50);
    EXPECT_THAT(told(ann), ElementsAre());
    // Drives the whole way in full steps. The finish that Ann raised earlier goes out by itself
    // once her pose is close enough; she does not raise it again.
    for (float x = StartLine; x < FinishLine + MaxStep; x += MaxStep) pose(ann, annsView, x);
    Until([&] { return !ann.Events.empty() && ann.Events.back().Code == FinishCode; });
    // Stops short of the reach and then sets Bob exactly on its edge, FinishLine - FinishReach,
    // which must count as finished.
    for (float x = StartLine; x < FinishLine - FinishReach; x += MaxStep / 2) pose(bob, bobsView, x);
    pose(bob, bobsView, FinishLine - FinishReach);
    // A second finish from Ann, which must not go on: the lists below hold one from each car.
    ann.Rooms.RaiseEvent(FinishCode, {}, ToAll);
    // Poses travel apart from events, so Bob's may come to the relay after Ann's next event.
    Until([&] { return std::ranges::count(ann.Events, FinishCode, &RoomEvent::Code) == 2; });
    EXPECT_THAT(told(ann), ElementsAre("master", "guest"));
    EXPECT_THAT(told(bob), ElementsAre("master", "guest"));
    // Only the start that the relay took went on: not the master's alone, nor the guest's.
    for (const Racer* racer : {&ann, &bob})
        EXPECT_EQ(std::ranges::count(racer->Events, StartCode, &RoomEvent::Code), 1);
}

TEST_F(RoomsTest, ThoseWhoSearchAtOnceArePairedUntilTheRelayIsFull) {
    StartRelay({.MaxClients = 64, .MaxRooms = 10});
    // A room whose only player has left must vanish, or one of the later searchers could be paired
    // with nobody.
    Seat("Gave up").Rooms.Disconnect();
    Until([&] { return _relay->RoomCount() == 0; });
    _racers.clear();
    // Twenty players fill ten rooms of two exactly, so a single room left half empty would already
    // leave someone without a place.
    for (int count = 0; count < 20; ++count) Add({Address()});
    Until([&] { return std::ranges::all_of(_racers, [](Racer& racer) { return racer.Rooms.Players().size() == 2; }); });
    // The limit on clients is far off with 21 of 64, so it is the rooms that have run out.
    EXPECT_EQ(Seat("One too many").Cause, DisconnectCause::RelayFull);
}

TEST_F(RoomsTest, ASubscriberMayLeaveInTheMiddleOfThePoll) {
    Racer& ann = Seat("Ann");
    // Comes after the racer's own subscription, so the first event is written down and then the
    // connection is closed. The other four must not be delivered any more, even if the same poll
    // has received them.
    ann.Rooms.EventReceived.Subscribe(ann, [&] { ann.Rooms.Disconnect(); });
    for (int count = 0; count < 5; ++count) ann.Rooms.RaiseEvent(1, {}, {Receivers::All});
    Until([&] { return _relay->RoomCount() == 0; });
    EXPECT_EQ(ann.Events.size(), 1U);
}

TEST_F(RoomsTest, TwoGamesOnOneMachineShareTheRelayOfTheFirstToSearch) {
    // The temporary socket finds a free port and gives it up at the end of the statement, leaving
    // it to the relay.
    const int port = LoopbackSocket().Port();
    // Both are set to the same port, and neither hosts yet: that is tried when its game begins to
    // search.
    std::optional<LocalRelay> first(port);
    LocalRelay second(port);
    const Endpoint address = Endpoint::Parse(second.Address()).value();
    Racer& host = Add({address, [&] { first->HostIfFree(); }}, "Host");
    // The guest's last option asks, when a link is lost, whether the host itself is gone or only
    // the connection.
    Racer& guest =
        Add({address, [&] { second.HostIfFree(); }, [&](DisconnectCause cause) { return second.HostHasLeft(cause); }},
            "Guest");
    Until([&] { return host.Rooms.Players().size() == 2 && guest.Rooms.InRoom(); });
    // A link that is lost while the host lives on is this game's own loss.
    EXPECT_FALSE(second.HostHasLeft(DisconnectCause::Lost));

    // The host quits, and takes the relay along: for the guest, the host has left the room.
    first.reset();
    Until([&] { return guest.Cause.has_value(); });
    EXPECT_EQ(guest.Cause, DisconnectCause::RelayStopped);
    EXPECT_THAT(guest.Diary, ElementsAre("joined level 0", "Host out"));
    // Searching again makes the guest try to host first. The port is free now, so it becomes the
    // master of a room on its own relay.
    guest.Rooms.JoinRandomOrCreateRoom("Guest", {2, {{"level", 1}}});
    Until([&] { return guest.Rooms.IsMasterClient(); });

    // A killed host frees the port: the host has left, and this game hosts from then on.
    const int otherPort = LoopbackSocket().Port();
    std::optional<LocalRelay> killed(otherPort);
    killed->HostIfFree();
    LocalRelay survivor(otherPort);
    EXPECT_FALSE(survivor.HostHasLeft(DisconnectCause::Lost));
    killed.reset();
    // True once: the port was free and the survivor has taken it. Asked again, it is the host
    // itself, so nobody has left.
    EXPECT_TRUE(survivor.HostHasLeft(DisconnectCause::Lost));
    EXPECT_FALSE(survivor.HostHasLeft(DisconnectCause::Lost));
}

TEST_F(RoomsTest, SilenceEndsAConnectionOnBothSides) {
    // The relay and the racers on the wire give up after half a second, so either side must notice
    // the silence by itself.
    StartRelay({.MaxClients = 8, .Timeout = 500ms});
    LossyProxy wire(_relay->Port(), {0ms, 0ms, 0});
    const RelayRoomService::Options overWire{.Relay = {"127.0.0.1", wire.Port()}, .Timeout = 500ms};
    // Ann connects past the proxy. She stays when the wire is cut, and her diary shows that the
    // relay has dropped Bob.
    Racer& ann = Seat("Ann");
    Racer& bob = Add(overWire, "Bob");
    Until([&] { return bob.Rooms.InRoom(); });
    wire.Cut();
    // Dials over a wire that is already cut. One who never had a connection is told Unreachable,
    // whereas Bob, who had one, is told Lost.
    Racer& cid = Add(overWire);
    Until([&] { return bob.Cause && cid.Cause && ann.Diary.back() == "Bob out"; });
    EXPECT_EQ(bob.Cause, DisconnectCause::Lost);
    EXPECT_EQ(cid.Cause, DisconnectCause::Unreachable);
    // Connects and then says nothing. The link itself is alive, so the relay ends it for not
    // joining.
    EXPECT_EQ(DroppedFor({}), DisconnectCause::BrokeProtocol);
}

TEST_F(RoomsTest, EveryEventArrivesInOrderThroughDelayJitterAndLoss) {
    // Seconds of real traffic: a machine that stalls the process for longer than the usual timeout must not end it.
    constexpr auto Patient = 1min;
    StartRelay({.MaxClients = 8, .Timeout = Patient});
    const LossyProxy annsWire(_relay->Port(), {});
    const LossyProxy bobsWire(_relay->Port(), {});
    Racer& ann = Add({.Relay = {"127.0.0.1", annsWire.Port()}, .Timeout = Patient}, "Ann");
    Racer& bob = Add({.Relay = {"127.0.0.1", bobsWire.Port()}, .Timeout = Patient}, "Bob");
    Until([&] { return ann.Rooms.Players().size() == 2 && bob.Rooms.Players().size() == 2; });

    constexpr int Steps = 80;
    const int view = ann.Rooms.AllocateViewId().value();
    float furthest = 0;
    for (int step = 0; step < Steps; ++step) {
        ann.Rooms.RaiseEvent(1, {step});
        ann.Rooms.SendPose(view, {{static_cast<float>(step), 0}}, 0.02F);
        // Overwritten in each step, so it ends as the position that Bob saw at the last one, and
        // stays at the default pose until a first pose has come.
        furthest = bob.Rooms.FollowPose(view, 0.02F).value_or(Pose()).Position.x;
        // A pause of 20 ms that goes on polling, so the traffic keeps flowing while the steps are
        // spread out.
        Until([end = std::chrono::steady_clock::now() + 20ms] { return std::chrono::steady_clock::now() > end; });
    }
    // Leaves straight after the last event. All 80 must still reach Bob before he is told that she
    // is out.
    ann.Rooms.Disconnect();
    Until([&] { return bob.Diary.back() == "Ann out"; });

    ASSERT_EQ(std::ssize(bob.Events), Steps);
    for (int step = 0; step < Steps; ++step) EXPECT_EQ(bob.Events[step].Content.at(0), RoomValue(step));
    // Allows 52 to 76. The last pose sent is 79, so Bob sees Ann between 3 and 27 steps behind,
    // which at 20 ms a step is at most about half a second.
    EXPECT_NEAR(furthest, Steps - 16, 12);
    // Without a single lost packet the test would have shown nothing about loss.
    EXPECT_GT(annsWire.LostPackets() + bobsWire.LostPackets(), 0);
}

TEST_F(RoomsTest, AClientThatBreaksTheProtocolIsDropped) {
    // With a timeout of an hour, silence cannot be what ends a connection, so each drop is for the
    // offence.
    StartRelay({.MaxClients = 64, .Timeout = 1h});
    const Packet join = Encode(Join{});
    // Gives count + 1 packets and overwrites the first with the join: 17 cached events make 18
    // packets. Without the join in front, each case would be dropped for speaking before joining.
    const auto repeated = [&](int count, const Message& message) {
        std::vector<Packet> packets(count + 1, Encode(message));
        packets.front() = join;
        return packets;
    };
    // The two bad poses use another view than the case for moving someone else's, so that the pose
    // itself is the offence.
    const std::map<std::string, std::vector<Packet>> offences = {
        {"an empty packet", {{}}},
        {"an event before joining", {Encode(Raise{})}},
        {"joining twice", {join, join}},
        {"a room for a crowd", {Encode(Join{"", {100}})}},
        {"a forged sender", repeated(1, RoomEvent{2, {}, 1, true})},
        {"an oversized event", repeated(1, Raise{{}, 1, {std::string(1100, 'x')}})},
        {"a flood of events", repeated(300, Raise{})},
        {"an overfull cache", repeated(17, Raise{Cached})},
        {"moving another's view", repeated(1, Move{2 * MaxViews})},
        {"a pose that is no number", repeated(1, Move{MaxViews, 0, {{NAN, 0}}})},
        {"a pose out of range", repeated(1, Move{MaxViews, 0, {{1e7F, 0}}})},
    };
    for (const auto& [offence, packets] : offences) {
        SCOPED_TRACE(offence);
        EXPECT_EQ(DroppedFor(packets), DisconnectCause::BrokeProtocol);
    }
    EXPECT_EQ(DroppedFor({}, Version + 1), DisconnectCause::WrongVersion);
    EXPECT_EQ(_relay->RoomCount(), 0);
}

TEST_F(RoomsTest, AHundredThousandBadPacketsLeaveTheRelayServing) {
    // Holds messages that clients send and messages that the relay sends, so the relay also gets
    // kinds that should never come its way.
    const std::vector<Packet> sound = {Encode(Join{"Fuzz", {3, {{"level", 1}}}}), Encode(Move{MaxViews, 5}),
                                       Encode(Raise{Cached, 1, {1, 2.0F, "three"}}),
                                       Encode(Joined{{{1, "A"}}, {{"b", "c"}}}), Encode(RoomEvent{1, {"d"}})};
    // A fixed seed, so that a failing run can be repeated with the same packets.
    std::mt19937 random(1);
    const auto spoil = [&] {
        Packet packet = sound[random() % sound.size()];
        // Cuts the packet short, to as little as nothing, or overwrites one byte, or replaces it
        // all by up to 199 bytes of noise. The first two stay close to sound packets and so get
        // deeper into the decoder.
        switch (random() % 3) {
            case 0: packet.resize(random() % packet.size()); break;
            case 1: packet[random() % packet.size()] = random(); break;
            // The generator is passed by reference because the algorithm would otherwise use up a
            // copy, and the next noise would begin with the same bytes.
            default: packet.resize(random() % 200); std::ranges::generate(packet, std::ref(random));
        }
        return packet;
    };
    Racer& ann = Seat("Ann");
    Racer& bob = Seat("Bob");

    // Every packet goes to the decoder and to the bare port. A client lasts for only a few, so one in twenty goes
    // through a connection as well, and waiting for that keeps the rest from overflowing the port.
    const LoopbackSocket stranger;
    std::optional<RelayLink> client;
    for (int count = 0; count < 100'000; ++count) {
        const Packet packet = spoil();
        // What the decoder accepts must encode to the very same bytes, so no message has two
        // spellings and no stray bytes at the end are let through.
        if (const auto message = Decode(packet)) {
            ASSERT_EQ(Encode(*message), packet);
        }
        stranger.SendTo(_relay->Port(), {packet.begin(), packet.end()});
        if (count % 20 != 0) continue;
        // Bad packets get the client dropped, so a new one joins with the sound first packet
        // whenever the last has ended, and gets a moment to connect.
        if (!client || client->HasEnded()) client.emplace(Address(), sound[0], 5s).Exchange(100ms);
        client->Send(packet);
        client->Exchange(100ms);
        // Ann and Bob have to be polled throughout the loop, or their own connections would fall
        // silent.
        for (Racer& racer : _racers) racer.Rooms.Poll();
    }

    // The room from before the flood still passes events on, and Bob's diary shows that nothing
    // else got into it.
    ann.Rooms.RaiseEvent(9, {});
    Until([&] { return !bob.Events.empty(); });
    EXPECT_THAT(bob.Diary, ElementsAre("joined level 0", "9 from master"));
    EXPECT_TRUE(Seat("Cid").Rooms.InRoom());
}

TEST_F(RoomsTest, AFloodOfHalfOpenConnectsLocksNobodyOut) {
    StartRelay({});
    // Four thousand callers on the neighbouring address that never answer the relay's reply.
    constexpr int Callers = 4000;
    const ENetAddress local{htonl(NeighbourLoopback), 0};
    const ENetAddress relay{htonl(Loopback), static_cast<enet_uint16>(_relay->Port())};
    ENetHost* flood = enet_host_create(&local, Callers, 2, 0, 0);
    ASSERT_TRUE(flood);
    for (int caller = 1; caller <= Callers; ++caller) {
        // This only queues the request; the flush below puts it on the wire. The host is never
        // serviced, so it takes in no reply and no handshake is completed.
        enet_host_connect(flood, &relay, 2, Version);
        // In bursts that the port's buffer holds.
        if (caller % 200 == 0) {
            enet_host_flush(flood);
            std::this_thread::sleep_for(2ms);
        }
    }
    enet_host_destroy(flood);

    Racer& ann = Add({Address()}, "Ann");
    Racer& bob = Add({Address()}, "Bob");
    // Five seconds and not the usual thirty: having to wait for the unanswered connects to run out
    // would count as being locked out.
    Until([&] { return ann.Rooms.Players().size() == 2 && bob.Rooms.Players().size() == 2; }, 5s);
}

TEST_F(RoomsTest, OneAddressThatFinishesItsHandshakesStillLeavesRoomForOthers) {
    StartRelay({.MaxClients = 100});
    // A script on the neighbouring address that keeps just under the bound on unfinished handshakes, and so soon
    // connects as often as the relay lets it.
    constexpr int Callers = 100;
    const ENetAddress local{htonl(NeighbourLoopback), 0};
    const ENetAddress relay{htonl(Loopback), static_cast<enet_uint16>(_relay->Port())};
    // The deleter frees the host however the test ends, also when an assertion returns early.
    const std::unique_ptr<ENetHost, void (*)(ENetHost*)> flood(enet_host_create(&local, Callers, 2, 0, 0),
                                                               enet_host_destroy);
    ASSERT_TRUE(flood);
    int dialled = 0;
    int connected = 0;
    for (const auto until = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < until;) {
        // The difference is the number of handshakes under way. Each one that completes makes room
        // for another dial, up to 100 in all.
        for (; dialled - connected < RoomSocket::MaxPendingPerAddress && dialled < Callers; ++dialled) {
            enet_host_connect(flood.get(), &relay, 2, Version);
        }
        for (ENetEvent event; enet_host_service(flood.get(), &event, 1) > 0;)
            connected += event.type == ENET_EVENT_TYPE_CONNECT ? 1 : 0;
    }
    // Makes sure that the flood was strong enough: more handshakes were completed than one address
    // may have clients, so that limit had to do its work.
    EXPECT_GT(connected, RelayLimits{}.ClientsPerAddress);

    Racer& ann = Add({Address()}, "Ann");
    Racer& bob = Add({Address()}, "Bob");
    Until(
        [&] {
            // Keeps the flood's connections answering while Ann and Bob come in; left alone they
            // would time out and free their places. With a null event it only moves traffic.
            enet_host_service(flood.get(), nullptr, 0);
            return ann.Rooms.Players().size() == 2 && bob.Rooms.Players().size() == 2;
        },
        3s);
}

}  // namespace
}  // namespace velorun
