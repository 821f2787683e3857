/*
 * Runs the leaderboards from the game's side and from the server's. Most tests start a whole
 * platform for a player, who calls the online service and then runs a frame, after which the
 * answer has to be there. Others post requests straight to the running server, to choose the id,
 * secret and headers themselves, or use the score store directly in memory. The players share the
 * server of the fixture, so the scores of one show up on the boards of another.
 */
#include "engine/data/Archive.hpp"
#include "platform/PlatformFixture.hpp"
#include "platform/gameservices/GameServicesApi.hpp"
#include "platform/system/Files.hpp"
#include "server/leaderboards/Leaderboards.hpp"

namespace velorun {
namespace {

using testing::ElementsAre;

std::string Line(const LeaderboardScore& score) {
    return fmt::format("{} {} {}", score.Rank, score.UserName, score.FormattedValue);
}

// The constructor uses members that are declared at the bottom: they are initialised after the
// platform base and before the constructor's body, so the service is there to sign in with.
struct Player : RunningPlatform {
    Player(const PlatformOptions& options, const std::string& name) : RunningPlatform(options) {
        Online.SetUserName(name);
        Online.Authenticate(Calls, [this](bool succeeded) { SignedIn = succeeded; });
        Frame();
    }

    bool Report(const std::string& board, std::int64_t score) {
        std::optional<bool> reported;
        Online.ReportScore(Calls, score, board, [&](bool succeeded) { reported = succeeded; });
        Frame();
        // Throws when the frame brought no answer, so that silence fails the test and is not taken
        // for a refusal.
        return reported.value();
    }

    std::vector<std::string> Board(const std::string& board) {
        std::vector<std::string> lines;
        Online.LoadScores(Calls, board, [&](const auto& scores) {
            for (const auto& score : scores) lines.push_back(Line(score));
        });
        Frame();
        return lines;
    }

    IGameServices& Online = Get<IGameServices>();
    Owner Calls;
    // Empty until the sign-in is answered. Comparing it with false therefore fails for a missing
    // answer as well.
    std::optional<bool> SignedIn;
};

class LeaderboardsTest : public PlatformFixture {
protected:
    /// A new player when the number is new. The caller is as a proxy names it.
    int SignIn(int player, const std::string& caller = "") {
        // The number becomes an id of 32 hexadecimal digits, 10 giving 31 zeros and an "a". The
        // secret is the same each time, so signing in again with a number is a return of the same
        // player.
        const GameServicesApi::Request request{fmt::format("{:032x}", player), std::string(64, 'a'), "P"};
        HttpRequest call{.Url = _server->Url() + GameServicesApi::SignIn, .Body = ToJson(request)};
        if (!caller.empty()) call.Headers["X-Real-IP"] = caller;
        return Fetch(call).Status;
    }
};

TEST_F(LeaderboardsTest, KeepTheLowestTimeAndTheLongestDistanceAcrossRestarts) {
    {
        Player ann(Options("ann"), "Ann");
        Player bob(Options("bob"), "Bob'); --");
        // The best time stands in the middle and the longest distance first, so keeping just the
        // latest score would fail on both boards. Times are in hundredths of a second: 8345 is
        // 83.45 s, shown as 1:23.45.
        for (const int score : {9000, 8345, 8700}) {
            EXPECT_TRUE(ann.Report("miami_city_1", score));
            EXPECT_TRUE(ann.Report("endless_miami_city", score));
        }
        bob.Report("miami_city_1", 605);
        bob.Report("endless_miami_city", 605);
        EXPECT_FALSE(bob.Report("miami_city_1", 0));
        EXPECT_FALSE(bob.Report("", 5));
    }
    // Both players are gone by now, and the new server can know the scores only from what the old
    // one stored.
    StartServer();
    Player ann(Options("ann"), "");
    EXPECT_THAT(ann.Board("miami_city_1"), ElementsAre("1 Bob'); -- 0:06.05", "2 Ann 1:23.45"));
    EXPECT_THAT(ann.Board("unraced"), ElementsAre());

    // Two changes before a frame: the later one counts, and its line break is gone from the board.
    ann.Online.SetUserName("An");
    ann.Online.SetUserName("Anna\n");
    ann.Frame();
    ann.Frame();
    EXPECT_THAT(ann.Board("endless_miami_city"), ElementsAre("1 Anna 9,000 m", "2 Bob'); -- 605 m"));

    std::vector<std::string> lines;
    // The unknown id is passed over, so one name comes back for two ids.
    ann.Online.LoadUsers(_owner, {"nobody", ann.Online.UserId()}, [&](const auto& users) {
        for (const auto& user : users) lines.push_back(user.UserName);
    });
    ann.Online.LoadLeaderboards(_owner, [&](const auto& boards) {
        for (const auto& board : boards)
            lines.push_back(fmt::format("{} {} {}", board.Id, board.Players, board.Own.Rank));
    });
    ann.Frame();
    EXPECT_THAT(lines, ElementsAre("Anna", "endless_miami_city 2 1", "miami_city_1 2 2"));
}

TEST_F(LeaderboardsTest, ScoresAreTakenOnlyOnTheBoardsThatTheGameReportsTo) {
    Player ann(Options(), "Ann");
    // A career level, an endless place, a daily event and a stage of a special event.
    for (const char* board : {"spring_night_2", "endless_rainy_forest", "event_air_show", "special_stage_3"}) {
        EXPECT_TRUE(ann.Report(board, 900)) << board;
    }
    // In turn: a level that does not exist, no place, capital letters and a space at the end.
    for (const char* board : {"spring_night_999", "endless", "Spring_Night_2", "event_air_show "}) {
        EXPECT_FALSE(ann.Report(board, 900)) << board;
    }
    std::vector<std::string> boards;
    ann.Online.LoadLeaderboards(_owner, [&](const auto& summaries) {
        for (const auto& summary : summaries) boards.push_back(summary.Id);
    });
    ann.Frame();
    // The refused boards have left no trace in the list.
    EXPECT_THAT(boards, ElementsAre("endless_rainy_forest", "event_air_show", "special_stage_3", "spring_night_2"));
}

TEST_F(LeaderboardsTest, OneAddressBringsTenNewPlayersAMinute) {
    for (int player = 1; player <= 10; ++player) EXPECT_EQ(SignIn(player), 200) << player;
    // This server has no proxy set, so the header is ignored and the call counts for the same
    // address as the ten before.
    EXPECT_EQ(SignIn(11, "203.0.113.11"), 429) << "a header that anyone can send";
    EXPECT_EQ(SignIn(1), 200) << "one who has played before";

    // At 59 seconds the share is still used up; one second more completes the minute.
    _clock.Set(_clock.Now().AddSeconds(59));
    EXPECT_EQ(SignIn(12), 429);
    _clock.Set(_clock.Now().AddSeconds(1));
    EXPECT_EQ(SignIn(12), 200);
    // The sign-ins counted so far now lie in the future, and must not keep newcomers out until the
    // clock catches up.
    _clock.Set(_clock.Now().AddHours(-1));
    EXPECT_EQ(SignIn(13), 200) << "a clock put back";
}

TEST_F(LeaderboardsTest, BehindAProxyEachCallerHasAShareOfItsOwn) {
    // With the proxy's address set, the header decides whose share a call uses, though all calls
    // come from one machine.
    _server.emplace(ServerOptions{.Root = _folder / "root", .Proxy = "127.0.0.1", .Clock = &_clock});
    for (int player = 1; player <= 10; ++player) EXPECT_EQ(SignIn(player, "203.0.113.1"), 200) << player;
    EXPECT_EQ(SignIn(11, "203.0.113.1"), 429);
    EXPECT_EQ(SignIn(11, "203.0.113.2"), 200);
}

TEST_F(LeaderboardsTest, TiesShareARankAndAPlayerBelowTheTopIsStillListed) {
    Leaderboards boards(":memory:");
    for (int number = 0; number < 40; ++number) {
        boards.SignIn(std::to_string(number), "secret", fmt::format("P{}", number));
        // Scores fall by one with every second player: 0 and 1 have 100, 2 and 3 have 99, 30 and
        // 31 have 85. A rank is one more than the number of better players, so P2 is third, and
        // P31 has 30 above and is 31st.
        boards.Report(std::to_string(number), "endless", 100 - number / 2);
    }
    const auto scores = boards.Scores("endless", "31");
    ASSERT_EQ(std::ssize(scores), Leaderboards::TopScores + 1);
    EXPECT_EQ(Line(scores[1]), "1 P1 100 m");
    EXPECT_EQ(Line(scores[2]), "3 P2 99 m");
    EXPECT_EQ(Line(scores.back()), "31 P31 85 m");
    // Player 3 is among the top already and gets no extra line.
    EXPECT_EQ(std::ssize(boards.Scores("endless", "3")), Leaderboards::TopScores);
}

TEST_F(LeaderboardsTest, AnIdIsUselessWithoutItsSecretWhichTheServerDoesNotKeep) {
    Player ann(Options(), "Ann");
    ann.Report("miami_city_1", 900);
    // The id is Ann's own but the secret is not, and a time of 1 would beat hers if it were taken.
    const GameServicesApi::Request forged{ann.Online.UserId(), std::string(64, 'a'), "Thief", "miami_city_1", 1};
    for (const char* call : {GameServicesApi::SignIn, GameServicesApi::Report}) {
        EXPECT_EQ(Fetch({.Url = _server->Url() + call, .Body = ToJson(forged)}).Status, 403);
    }
    EXPECT_THAT(ann.Board("miami_city_1"), ElementsAre("1 Ann 0:09.00"));

    // Closes the server first, so that its database is read while nothing has it open.
    _server.reset();
    const std::string secret = ReadWholeFile(_folder / "game/identity")->substr(33, 64);
    const std::string stored = *ReadWholeFile(_folder / "server/leaderboards.db");
    EXPECT_NE(stored.find(Sha256Hex(secret)), std::string::npos);
    EXPECT_EQ(stored.find(secret), std::string::npos);
}

TEST_F(LeaderboardsTest, SignInFailsQuietlyWhereThereAreOnlyFiles) {
    PlatformOptions options = Options();
    options.ServerUrl += "/files-only";
    Player ann(options, "Ann");
    // The answer must be a plain false after one frame, neither an exception nor a call left open.
    EXPECT_EQ(ann.SignedIn, false);
    EXPECT_EQ(ann.Online.UserId(), "");
}

}  // namespace
}  // namespace velorun
