/*
 * Puts SqlitePreferenceStore through commits, kills, damaged files and a full disk. A test changes
 * a store, ends or interrupts it, and then looks at the result through OnDisk or a newly opened
 * store. Two files matter beside the save itself: the copy made when a sound save is opened, and
 * the damaged save that is set aside under a path of its own.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/PlatformFixture.hpp"
#include "platform/preferences/SqlitePreferenceStore.hpp"
#include "platform/system/Files.hpp"

namespace velorun {
namespace {

using Rows = std::vector<Database::Row>;

class PreferenceStoreTest : public PlatformFixture {
protected:
    // Opens a connection of its own, so it sees what has been committed and not what a store still
    // holds in memory.
    Rows OnDisk() const { return Database(_file).Run("SELECT key, value FROM preferences ORDER BY key"); }

    const std::filesystem::path _file = _folder / "preferences.db";
};

TEST_F(PreferenceStoreTest, WritesAreReadAtOnceAndStoredNativelyAtTheCommit) {
    // The length is given because the text contains a zero byte: 28 characters, the zero, and two
    // bytes for the é make 31.
    const std::string awkward("x'); DROP TABLE preferences;\0é", 31);
    {
        SqlitePreferenceStore store(_file);
        store.SetInt("a", -7);
        store.SetFloat("b", 2);
        store.SetString("c", awkward);
        store.SetString("d", "12");
        EXPECT_EQ(store.GetInt("a"), -7);
        // A stored string is not converted, even if it reads as a number, so the default comes
        // back.
        EXPECT_EQ(store.GetInt("d", 5), 5);
        EXPECT_EQ(OnDisk(), Rows());
        store.Commit();
        EXPECT_EQ(OnDisk(), (Rows{{"a", std::int64_t{-7}}, {"b", 2.0}, {"c", awkward}, {"d", "12"}}));
        // No Commit follows: the store's end has to write this, as the keys read below show.
        store.DeleteKey("a");
    }
    const SqlitePreferenceStore store(_file);
    EXPECT_THAT(store.Keys(), testing::ElementsAre("b", "c", "d"));
    EXPECT_EQ(store.GetFloat("b"), 2);
    EXPECT_EQ(store.GetString("c"), awkward);
    EXPECT_EQ(store.SetAsidePath(), "");
}

TEST_F(PreferenceStoreTest, AKillLosesNoCommittedFrameAndSplitsNone) {
    _server.reset();  // Its threads would not survive the fork.
    for (int round = 0; round < 25; ++round) {
        std::array<int, 2> progress{};
        ASSERT_EQ(pipe(progress.data()), 0);
        const pid_t game = fork();
        if (game == 0) {
            // The loop never ends, so the child never reaches the store's destructor; the kill
            // alone stops it.
            for (SqlitePreferenceStore store(_file);;) {
                const int bought = store.GetInt("bought") + 1;
                store.SetInt("bought", bought);
                // The bulky value stands between the two counters, so a frame written in part
                // would leave them unequal.
                store.SetString("garage", std::string(5000 + bought, 'x'));
                store.SetInt("paid", bought);
                store.Commit();
                // Reported after the commit, so a number that the parent has read must be on disk.
                if (write(progress[1], &bought, sizeof bought) < 0) _exit(1);
            }
        }
        // With this end left open, read would wait forever if the child died early, instead of
        // returning 0.
        close(progress[1]);
        int committed = 0;
        // Waits for a growing number of frames, and the pause after it shifts the kill to a
        // different point within a frame.
        for (int frame = 0; frame < round * 20 && read(progress[0], &committed, sizeof committed) > 0;) ++frame;
        std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(progress[0]);

        const SqlitePreferenceStore store(_file);
        ASSERT_EQ(store.SetAsidePath(), "");
        // The file may be ahead of the last number read, since the child goes on until the kill.
        // Counts carry over between rounds, so they cannot be below this round's frames either.
        ASSERT_GE(store.GetInt("bought"), std::max(committed, round * 20));
        ASSERT_EQ(store.GetInt("paid"), store.GetInt("bought"));
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideUntouched) {
    // The temporary store ends with the statement, and that writes the value.
    SqlitePreferenceStore(_file).SetString("garage", std::string(50'000, 'x'));
    const std::string sound = *ReadWholeFile(_file);
    // Not a database at all, a file cut in half, and 100 bytes overwritten at offset 4096, which
    // leaves the file's header intact.
    const std::string damages[] = {std::string(5000, '?'), sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 100, 100, '\xFF')};
    std::map<std::string, std::string> kept;
    for (const std::string& damaged : damages) {
        WriteFile("preferences.db", damaged);
        SqlitePreferenceStore store(_file);
        kept[store.SetAsidePath()] = damaged;
        store.SetInt("fresh", 1);
        store.Commit();
        // No store has opened a sound save that already existed, so there is no copy to restore
        // and each start begins empty.
        EXPECT_EQ(OnDisk(), (Rows{{"fresh", std::int64_t{1}}}));
    }
    // Keyed by path, so two damaged files set aside under the same name would leave fewer than
    // three entries.
    EXPECT_EQ(kept.size(), std::size(damages));
    for (const auto& [path, bytes] : kept) EXPECT_TRUE(ReadWholeFile(path) == bytes) << path;
}

TEST_F(PreferenceStoreTest, ADamagedOrEmptiedFileComesBackAsAtTheLastStart) {
    SqlitePreferenceStore(_file).SetString("garage", std::string(50'000, 'x'));
    SqlitePreferenceStore(_file).SetInt("coins", 5);  // Opened soundly, so copied before this.
    const std::string sound = *ReadWholeFile(_file);
    const std::string damages[] = {std::string(sound).replace(4096, 100, 100, '\xFF'), ""};
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged.size());
        WriteFile("preferences.db", damaged);
        {
            const SqlitePreferenceStore store(_file);
            EXPECT_TRUE(store.RestoredFromBackup());
            // An emptied file has no bytes worth keeping, so a path is expected just for the
            // damaged one.
            EXPECT_TRUE(damaged.empty() || ReadWholeFile(store.SetAsidePath()) == damaged);
            EXPECT_EQ(store.GetString("garage").size(), 50'000U);
            // Written after the copy was made, so the restore goes back to before it.
            EXPECT_EQ(store.GetInt("coins"), 0);
        }
        // The restored value is in the file again, and not just in memory.
        EXPECT_EQ(OnDisk().size(), 1U);
    }

    // Emptied by the game itself, it stays empty.
    SqlitePreferenceStore(_file).DeleteAll();
    // Nothing comes back below: garage was deleted, and fresh is written later than any copy this
    // start makes.
    SqlitePreferenceStore(_file).SetInt("fresh", 1);
    WriteFile("preferences.db", "");
    const SqlitePreferenceStore store(_file);
    EXPECT_EQ(store.SetAsidePath(), "");
    EXPECT_THAT(store.Keys(), testing::IsEmpty());
}

TEST_F(PreferenceStoreTest, ARestoreThatAKillCutShortIsFinishedAtTheNextStart) {
    SqlitePreferenceStore(_file).SetString("garage", std::string(50'000, 'x'));
    // Braces are needed: with parentheses this would declare a variable named _file.
    SqlitePreferenceStore{_file};  // Opened soundly, so copied.
    const std::string copy = *ReadWholeFile(_folder / "preferences.db.backup");
    // Killed with the damaged save set aside and the copy half put back.
    std::filesystem::remove(_file);
    // The half copy must not be taken for a save. The whole one still lies under ".backup", so the
    // start can begin the restore again.
    WriteFile("preferences.db.restoring", copy.substr(0, copy.size() / 2));

    const SqlitePreferenceStore store(_file);
    EXPECT_TRUE(store.RestoredFromBackup());
    EXPECT_EQ(store.GetString("garage").size(), 50'000U);
    EXPECT_FALSE(std::filesystem::exists(_folder / "preferences.db.restoring"));
}

TEST_F(PreferenceStoreTest, AWriteToAFullDiskIsReportedAndTriedAgain) {
    SqlitePreferenceStore store(_file);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Caps the size of a file at 100,000 bytes to stand in for a full disk. The hard limit stays,
    // so the usual one can be set again.
    const rlimit full{100'000, usual.rlim_max};
    // By default the signal for passing the cap would end the process; ignored, the write fails
    // with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetInt("coins", 1);
    store.SetString("garage", std::string(200'000, 'x'));
    store.Commit();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_TRUE(store.WriteFailed().Value());
    // The small value would have fitted, but a commit is written whole or not at all.
    EXPECT_EQ(OnDisk(), Rows());

    store.SetInt("tokens", 2);
    // The retry comes within RetryFrames commits and brings all three values: the two that failed
    // and the one set since.
    for (int frame = 0; frame < SqlitePreferenceStore::RetryFrames; ++frame) store.Commit();
    EXPECT_FALSE(store.WriteFailed().Value());
    EXPECT_EQ(OnDisk().size(), 3U);
}

}  // namespace
}  // namespace velorun
