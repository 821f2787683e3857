/*
 * Finds how many rooms a relay can carry by running one in this process and playing both sides of
 * each room against it. The clients are split among a few threads; they first wait until all are
 * paired, then send poses and numbered events at fixed times and count what arrives from their
 * partners. The number of rooms doubles until a run fails, and the last that passed is the result.
 */
#include "bench/RelayRooms.hpp"

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "platform/rooms/RelayLink.hpp"
#include "server/relay/Relay.hpp"

namespace velorun {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Threads = 4;
constexpr auto TickLength = 1000ms / PosesPerSecond;
constexpr int Ticks = 2 * PosesPerSecond;
constexpr int TicksPerEvent = 5;
constexpr double LeastShareOfPoses = 0.95;

/// How long after the last tick is due everything must have arrived.
constexpr auto Grace = 500ms;

// One player's side of a room. It has no lock, so at any time just one thread may use it.
class Client {
public:
    explicit Client(int port) : _link({"127.0.0.1", port}, RoomProtocol::Encode(RoomProtocol::Join{}), 30s) {}

    bool IsPaired() const { return _players == 2; }
    bool HasEveryEvent() const { return _events == Ticks / TicksPerEvent; }
    int Poses() const { return _poses; }

    void Play(int tick) {
        using namespace RoomProtocol;
        _link.Send(Encode(Move{_number * MaxViews, static_cast<std::uint32_t>(tick * TickLength.count())}));
        // The events carry 0, 1, 2 and so on, which lets the receiver check their order.
        if (tick % TicksPerEvent == 0) _link.Send(Encode(Raise{.Content = {tick / TicksPerEvent}}));
        Poll();
    }

    void Poll() {
        for (const RelayLink::Arrival& arrival : _link.Exchange()) {
            if (const auto* message = std::get_if<RoomProtocol::Message>(&arrival)) Count(*message);
        }
    }

private:
    void Count(const RoomProtocol::Message& message) {
        if (const auto* joined = std::get_if<RoomProtocol::Joined>(&message)) {
            // The last player listed is taken to be this client, and its number also serves as the
            // count so far. A client with number 2 is therefore paired at once, and one with
            // number 1 waits for Entered.
            _number = _players = joined->Players.back().Number;
        } else if (const auto* event = std::get_if<RoomEvent>(&message)) {
            // Only the next number expected is counted. If 3 arrives after 0 and 1, the count
            // stays at 2, and HasEveryEvent can no longer come true unless 2 and then 3 still
            // arrive.
            if (event->Content.at(0) == RoomValue(_events)) ++_events;
        } else if (std::holds_alternative<RoomProtocol::Entered>(message)) {
            ++_players;
        } else if (std::holds_alternative<RoomProtocol::Move>(message)) {
            ++_poses;
        }
    }

    RelayLink _link;
    int _number = 0;
    int _players = 0;
    int _events = 0;
    int _poses = 0;
};

using Crowd = std::deque<Client>;

bool PollUntil(Crowd& crowd, bool (Client::*done)() const, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        std::ranges::for_each(crowd, &Client::Poll);
        if (std::ranges::all_of(crowd, done)) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

bool Race(Crowd& crowd, Clock::time_point start) {
    for (int tick = 0; tick < Ticks; ++tick) {
        // Each tick is timed from the common start, so a slow tick doesn't push back the later
        // ones.
        std::this_thread::sleep_until(start + tick * TickLength);
        for (Client& client : crowd) client.Play(tick);
    }
    std::this_thread::sleep_until(start + (Ticks + 1) * TickLength);
    if (!PollUntil(crowd, &Client::HasEveryEvent, start + Ticks * TickLength + Grace)) return false;
    double poses = 0;
    for (const Client& client : crowd) poses += client.Poses();
    // Each client should get one pose per tick from its partner. The share is taken over the whole
    // crowd, so one client's losses can be made up by the others.
    return poses >= LeastShareOfPoses * Ticks * static_cast<double>(crowd.size());
}

template <class Task>
bool AllSucceed(std::vector<Crowd>& crowds, const Task& task) {
    std::vector<std::future<bool>> results;
    for (Crowd& crowd : crowds) results.push_back(std::async(std::launch::async, task, std::ref(crowd)));
    // This stops at the first failure, but the futures of std::async wait for their tasks when
    // destroyed, so no thread still uses a crowd after the return.
    return std::ranges::all_of(results, [](std::future<bool>& result) { return result.get(); });
}

bool Carries(int rooms) {
    // Every client comes from loopback, as every player does through a proxy in front.
    const auto relay = Relay::TryStart({"127.0.0.1", 0}, {.Proxy = "127.0.0.1"});
    if (!relay) return false;
    // Declared after the relay, so the clients are gone before it stops.
    std::vector<Crowd> crowds(Threads);
    // Clients are dealt out in turn: 125 rooms make 250 clients, in crowds of 63, 63, 62 and 62.
    for (int client = 0; client < 2 * rooms; ++client) crowds[client % Threads].emplace_back(relay->Port());
    if (!AllSucceed(crowds, [](Crowd& crowd) { return PollUntil(crowd, &Client::IsPaired, Clock::now() + 10s); })) {
        return false;
    }
    // The start is fixed once, before the threads exist, so that all crowds tick together.
    return AllSucceed(crowds, [start = Clock::now()](Crowd& crowd) { return Race(crowd, start); });
}

}  // namespace

int MeasureRelayRooms() {
    // Each client has a socket of its own, as each game does.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Each relay run holds two client sockets per room, so 1000 rooms need 2000 descriptors, more
    // than the usual soft limit of 1024.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    int carried = 0;
    // 0 is returned when even 125 rooms are too many.
    for (int rooms = 125; rooms <= RelayLimits().MaxRooms && Carries(rooms); rooms *= 2) carried = rooms;
    return carried;
}

}  // namespace velorun
