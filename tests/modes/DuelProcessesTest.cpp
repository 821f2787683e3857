// Whole matches against a second process of the game.

#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "modes/DuelFixture.hpp"
#include "platform/preferences/SqlitePreferenceStore.hpp"
#include "race/flow/IGameController.hpp"
#include "support/LossyProxy.hpp"

namespace velorun {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class DuelProcessesTest : public DuelFixture {
protected:
    /// Fast enough for a short test, and slow enough that neither game tires of waiting for the other.
    static constexpr auto Pace = "pace 6\n";
    static constexpr auto MatchScript = "gone SearchingForOpponentView 600\nautopilot\nuntil GameResultsView\nwait 3\n";

    ~DuelProcessesTest() override {
        if (_other != 0) KillOther();
    }

    /// Starts both games. The other has the same save, and reaches the relay at `rooms`.
    void LaunchBoth(const std::string& rooms) {
        StartInLobby();
        fs::create_directory(_folder);
        for (const char* key : {"QXPRmmODKEMPol", "QXFtuPPE", "YWHdikePuNqjv", RecordKey}) {
            SqlitePreferenceStore(_folder / "preferences.db").SetString(key, Stored(key));
        }
        StartOther(rooms, fmt::format("{}{}{}", Pace, SearchScript, MatchScript));
        Play(Pace);
        Play(SearchScript);
    }

    /// The other game plays the script from its lobby.
    void StartOther(const std::string& rooms, const std::string& play) {
        const fs::path script = _folder / "match.drive";
        std::ofstream(script) << "until duel-tile\n" << play;
        const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "velorun-drive";
        const char* arguments[]{program.c_str(), "--data-dir", _folder.c_str(), "--rooms", rooms.c_str(),
                                "--seed",        "7",          script.c_str(),  nullptr};
        ASSERT_EQ(posix_spawn(&_other, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    }

    std::string OthersRecord() const { return SqlitePreferenceStore(_folder / "preferences.db").GetString(RecordKey); }

    void ExpectOneWinner() {
        Play(MatchScript);
        ASSERT_EQ(WaitForOther(), 0);
        const std::vector records{Stored(RecordKey), OthersRecord()};
        EXPECT_THAT(records, UnorderedElementsAre(HasSubstr(R"("Tickets":2,"Score":1030)"),
                                                  HasSubstr(R"("Tickets":2,"Score":987)")));
    }

    int WaitForOther() {
        int status = -1;
        waitpid(std::exchange(_other, 0), &status, 0);
        return status;
    }

    void KillOther() {
        kill(_other, SIGKILL);
        waitpid(std::exchange(_other, 0), nullptr, 0);
    }

private:
    fs::path _folder = Options.DataDir.parent_path() / "other";
    pid_t _other = 0;
};

TEST_F(DuelProcessesTest, TwoEqualCarsGiveOneWinner) {
    LaunchBoth(Options.Rooms);
    ExpectOneWinner();
}

TEST_F(DuelProcessesTest, SoTheyDoOverABadNetwork) {
    const LossyProxy wire(Relay->Port(), {});
    LaunchBoth(fmt::format("127.0.0.1:{}", wire.Port()));
    ExpectOneWinner();
    EXPECT_GT(wire.LostPackets(), 0);
}

TEST_F(DuelProcessesTest, AKilledOpponentLoses) {
    LaunchBoth(Options.Rooms);
    Play("gone SearchingForOpponentView 600");
    ASSERT_TRUE(Drive().WaitFor([this] { return Get<IGameController>().Started().Value(); }));
    KillOther();
    // On the brake, or the car would drive itself into a hole before the relay misses the other.
    Play("key left down\nuntil final-place 300");
    EXPECT_EQ(Duel().Score(), 1030);

    // The killed game takes its loss when it starts again.
    EXPECT_THAT(OthersRecord(), HasSubstr(R"("Tickets":2,"Score":1000,"CollectedRewardsCount":8,"Forfeit":13)"));
    StartOther(Options.Rooms, "tap duel-tile\nwait 1\n");
    ASSERT_EQ(WaitForOther(), 0);
    EXPECT_THAT(OthersRecord(), HasSubstr(R"("Tickets":2,"Score":987,"CollectedRewardsCount":8,"Forfeit":0)"));
}

}  // namespace
}  // namespace velorun
