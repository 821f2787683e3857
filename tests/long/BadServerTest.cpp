/*
 * Runs the real game loop against a local server, with a wire between them that can spoil the
 * answers. Each run goes through a bad start, a recovery, a second bad spell on the leaderboard,
 * and a second recovery. Every frame is timed on the way, so a request that blocks the loop fails
 * the test.
 */
#include "app/Game.hpp"
#include "core/social/ISocialManager.hpp"
#include "drive/Saves.hpp"
#include "drive/ScreenReader.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "long/FickleWire.hpp"
#include "modes/leaderboard/LeaderboardScreen.hpp"
#include "server/Server.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

using Mood = FickleWire::Mood;
using namespace std::chrono_literals;

/// Runs the game as a player's is run: the driver's game would wait for each answer within the frame.
class BadServer : public GameTest, public testing::WithParamInterface<Mood> {
protected:
    /// Far above any frame's work, and far below a request's time-out.
    static constexpr auto FrozenFrame = 3s;

    BadServer() {
        // The saves and the server's address must be ready before the game is made, which is why
        // _game is optional and filled last.
        Saves::SkipFirstRun(Options.DataDir);
        Options.Server = fmt::format("http://127.0.0.1:{}/velorun", _wire.Port());
        _game.emplace(Options);
    }

    /// False when `done` still does not hold after so many seconds of game time.
    bool RunUntil(const std::function<bool()>& done, int seconds) {
        // Checks before each frame, so 0 seconds only asks about the present state and runs
        // nothing.
        for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            _game->RunFrame(Driver::FrameSeconds);
            EXPECT_LT(std::chrono::steady_clock::now() - start, FrozenFrame);
            // Gives the threads of the wire and the server real time to answer, as game time runs
            // ahead of the clock.
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    bool Shows(std::string_view target, int seconds) {
        return RunUntil([&] { return !ScreenReader::Find(target).empty(); }, seconds);
    }

    // Going home first makes the second call open the screen afresh and ask for its scores again.
    void OpenLeaderboard() {
        Get<ILobbyController>().GoHome();
        Get<ILobbyController>().OpenScreen<LeaderboardScreen>({.Id = "miami_city_1"});
    }

    // The order matters: the wire needs the server's port, and the game needs the wire's.
    // Destruction runs the other way, so the game ends while both are still there.
    Server _server{{.Root = SourceFolder() / "content/server", .Workers = 8}};
    FickleWire _wire{_server.Port(), GetParam()};
    std::optional<Game> _game;
};

TEST_P(BadServer, FreezesNoFrameAndIsForgivenWhenItIsBack) {
    EXPECT_FALSE(Shows("Lobby", 10));
    // Without this, a game that never asked the server would pass the check above.
    EXPECT_GT(_wire.Calls(), 0);

    _wire.SetMood(Mood::Sound);
    ASSERT_TRUE(Shows("HomePage", 60)) << ScreenReader::Dump();
    EXPECT_TRUE(Shows("\"Career\"", 0)) << "the texts are missing";
    auto& social = Get<ISocialManager>();
    ASSERT_TRUE(RunUntil([&] { return social.IsAuthenticated().Value(); }, 60));
    EXPECT_FALSE(Shows("Loading", 10)) << "the game started over once more";
    social.ReportScore(4200, "miami_city_1");
    EXPECT_FALSE(Shows("NoConnectionPopup", 10));

    _wire.SetMood(GetParam());
    OpenLeaderboard();
    EXPECT_FALSE(Shows("ScoreRow", 10));
    EXPECT_TRUE(Shows("LeaderboardScreen", 0));

    _wire.SetMood(Mood::Sound);
    OpenLeaderboard();
    EXPECT_TRUE(Shows("ScoreRow", 60)) << ScreenReader::Dump();
}

INSTANTIATE_TEST_SUITE_P(Each, BadServer,
                         testing::Values(Mood::Slow, Mood::Dropping, Mood::Babbling, Mood::WrongContent),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

}  // namespace

}  // namespace velorun
