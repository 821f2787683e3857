#include <atomic>
#include <thread>

#include "drive/Autopilot.hpp"
#include "drive/RaceShortcut.hpp"
#include "engine/audio/Mixer.hpp"
#include "long/LongTest.hpp"

namespace velorun {

namespace {

using Threads = LongTest;

// Made for the thread sanitizer: the mixer runs as a sound card would run it, beside the game and its server.
TEST_F(Threads, SoundAndServerRunBesideARace) {
    StartInLobby();
    auto& mixer = Get<Mixer>();
    mixer.Connect();
    std::atomic<bool> heard = false;
    const std::jthread speakers([&](const std::stop_token& stop) {
        for (std::array<float, 512> samples{}; !stop.stop_requested();) {
            mixer.Mix(samples);
            if (std::ranges::max(samples) > 0) heard = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    RaceShortcut::Start("Miami City Level 1", CarId::Camry);
    EXPECT_TRUE(Autopilot(Drive()).Drive(120));
    ASSERT_TRUE(FindWayHome());
    Play("tap profile\ntap leaderboards\nuntil BoardRow");
    EXPECT_TRUE(heard);
}

}  // namespace

}  // namespace velorun
