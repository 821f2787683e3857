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
    std::optional<bool> SignedIn;
};

using LeaderboardsTest = PlatformFixture;

TEST_F(LeaderboardsTest, KeepTheLowestTimeAndTheLongestDistanceAcrossRestarts) {
    {
        Player ann(Options("ann"), "Ann");
        Player bob(Options("bob"), "Bob'); --");
        for (const int score : {9000, 8345, 8700}) {
            EXPECT_TRUE(ann.Report("career_1", score));
            EXPECT_TRUE(ann.Report("endless_city", score));
        }
        bob.Report("career_1", 605);
        bob.Report("endless_city", 605);
        EXPECT_FALSE(bob.Report("career_1", 0));
        EXPECT_FALSE(bob.Report("", 5));
    }
    StartServer();
    Player ann(Options("ann"), "");
    EXPECT_THAT(ann.Board("career_1"), ElementsAre("1 Bob'); -- 0:06.05", "2 Ann 1:23.45"));
    EXPECT_THAT(ann.Board("unraced"), ElementsAre());

    ann.Online.SetUserName("An");
    ann.Online.SetUserName("Anna\n");
    ann.Frame();
    ann.Frame();
    EXPECT_THAT(ann.Board("endless_city"), ElementsAre("1 Anna 9,000 m", "2 Bob'); -- 605 m"));

    std::vector<std::string> lines;
    ann.Online.LoadUsers(_owner, {"nobody", ann.Online.UserId()}, [&](const auto& users) {
        for (const auto& user : users) lines.push_back(user.UserName);
    });
    ann.Online.LoadLeaderboards(_owner, [&](const auto& boards) {
        for (const auto& board : boards)
            lines.push_back(fmt::format("{} {} {}", board.Id, board.Players, board.Own.Rank));
    });
    ann.Frame();
    EXPECT_THAT(lines, ElementsAre("Anna", "career_1 2 2", "endless_city 2 1"));
}

TEST_F(LeaderboardsTest, TiesShareARankAndAPlayerBelowTheTopIsStillListed) {
    Leaderboards boards(":memory:");
    for (int number = 0; number < 40; ++number) {
        boards.SignIn(std::to_string(number), "secret", fmt::format("P{}", number));
        boards.Report(std::to_string(number), "endless", 100 - number / 2);
    }
    const auto scores = boards.Scores("endless", "31");
    ASSERT_EQ(std::ssize(scores), Leaderboards::TopScores + 1);
    EXPECT_EQ(Line(scores[1]), "1 P1 100 m");
    EXPECT_EQ(Line(scores[2]), "3 P2 99 m");
    EXPECT_EQ(Line(scores.back()), "31 P31 85 m");
    EXPECT_EQ(std::ssize(boards.Scores("endless", "3")), Leaderboards::TopScores);
}

TEST_F(LeaderboardsTest, AnIdIsUselessWithoutItsSecretWhichTheServerDoesNotKeep) {
    Player ann(Options(), "Ann");
    ann.Report("career_1", 900);
    const GameServicesApi::Request forged{ann.Online.UserId(), std::string(64, 'a'), "Thief", "career_1", 1};
    for (const char* call : {GameServicesApi::SignIn, GameServicesApi::Report}) {
        EXPECT_EQ(Fetch({.Url = _server->Url() + call, .Body = ToJson(forged)}).Status, 403);
    }
    EXPECT_THAT(ann.Board("career_1"), ElementsAre("1 Ann 0:09.00"));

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
    EXPECT_EQ(ann.SignedIn, false);
    EXPECT_EQ(ann.Online.UserId(), "");
}

}  // namespace
}  // namespace velorun
