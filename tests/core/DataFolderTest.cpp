#include <fstream>

#include "core/account/IAccountManager.hpp"
#include "core/social/ISocialManager.hpp"
#include "engine/base/Files.hpp"
#include "platform/preferences/SqlitePreferenceStore.hpp"
#include "support/GameTest.hpp"
#include "support/SmallDisk.hpp"

namespace velorun {

namespace {

/// The game's data folder on a small disk of its own.
class DataFolder : public GameTest {
protected:
    DataFolder() { Options.DataDir = _disk.Path() / "data"; }
    ~DataFolder() override { Stop(); }

    void SetUp() override {
        if (!_disk.IsMounted()) GTEST_SKIP() << "a test disk cannot be mounted here";
        std::filesystem::create_directory(Options.DataDir);
        StartInLobby();
        Get<IAccountManager>().AddCurrency(CurrencyType::Coin, 100);
        Stop();
    }

    /// Starts a game that cannot save, which plays all the same, on the player's progress, with leaderboards that
    /// live as long as it does.
    void StartUnsaved() {
        Start().Until("Lobby");
        Play("until \"cannot be written\" 3\n tap MessagePopup/ok");
        EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 20'100);
        EXPECT_TRUE(Drive().WaitFor([this] { return Get<ISocialManager>().IsAuthenticated().Value(); }));
        Play("race Camry Miami City Level 1\n wait 4");
        Get<IAccountManager>().AddCurrency(CurrencyType::Coin, 5);
    }

    /// What the disk holds, once the game has gone.
    std::string SavedBalances() {
        Stop();
        return SqlitePreferenceStore(Options.DataDir / "preferences.db").GetString("RRAccGont");
    }

    SmallDisk _disk{Options.DataDir.parent_path() / "disk", 4 << 20};
};

TEST_F(DataFolder, ThatIsReadOnlyIsPlayedOnAndLeftAsItWas) {
    _disk.MakeReadOnly();
    StartUnsaved();
    Stop();
    _disk.MakeWritable();
    EXPECT_THAT(SavedBalances(), testing::HasSubstr(R"("Coin":20100)"));
}

TEST_F(DataFolder, ThatIsReadOnlyWithADamagedSaveGoesOnFromTheLastGoodCopyAndNeverWritesOverIt) {
    // The copy is made at a start that finds the save sound.
    Start().Until("Lobby");
    Stop();
    const std::filesystem::path save = Options.DataDir / "preferences.db";
    const std::string backup = ReadFile(save.string() + ".backup");
    std::string pageDamaged = ReadFile(save);
    pageDamaged.replace(4096, 100, 100, '\xFF');

    for (const std::string& damaged : {pageDamaged, std::string()}) {
        _disk.MakeWritable();
        std::ofstream(save, std::ios::binary | std::ios::trunc) << damaged;
        _disk.MakeReadOnly();
        Start().Until("Lobby");
        Play("until \"goes on from the copy\" 3\n tap MessagePopup/ok");
        EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 20'100) << damaged.size() << " bytes";
        Get<IAccountManager>().AddCurrency(CurrencyType::Coin, 5);
        Drive().Wait(1);
        Stop();
        EXPECT_EQ(ReadFile(save), damaged);
        EXPECT_EQ(ReadFile(save.string() + ".backup"), backup);
    }
}

TEST_F(DataFolder, ThatIsFullIsPlayedOnAndSavedToOnceThereIsRoom) {
    _disk.Fill();
    StartUnsaved();
    _disk.MakeRoom();
    Drive().Wait(1);
    EXPECT_THAT(SavedBalances(), testing::HasSubstr(R"("Coin":20105)"));
}

TEST_F(DataFolder, ThatFillsTimeAndAgainSaysSoOnceAtATime) {
    Start().Until("Lobby");
    for (int fill = 0; fill < 3; ++fill) {
        _disk.Fill();
        Get<IAccountManager>().AddCurrency(CurrencyType::Coin, 1);
        Drive().Wait(1);
        _disk.MakeRoom();
        Drive().Wait(1);
    }
    Play("until \"cannot be written\" 0\n gone MessagePopup#2 0\n tap MessagePopup/ok\n gone MessagePopup 1");

    // Once read, the next failure is told again.
    _disk.Fill();
    Get<IAccountManager>().AddCurrency(CurrencyType::Coin, 1);
    Play("until \"cannot be written\" 1");
}

}  // namespace

}  // namespace velorun
