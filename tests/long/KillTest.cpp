/*
 * Kills the game at random moments while it trades and checks that no money is lost or doubled.
 * Each round forks a child that trades on the saved game, kills it with SIGKILL, then starts the
 * game in the parent on what was left and compares the player's wealth with the expected sum. A
 * pipe tells the parent when trading has begun, so that kills fall among the trades and not into
 * the start.
 */
#include <csignal>
#include <random>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/account/IAccountManager.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "drive/ScreenReader.hpp"
#include "engine/base/Files.hpp"
#include "long/LongTest.hpp"
#include "modes/challenges/IChallengesManager.hpp"
#include "platform/preferences/IPreferenceStore.hpp"
#include "platform/system/FileDescriptor.hpp"
#include "store/IStoreManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {

namespace {

constexpr int KillsARun = 100;
constexpr double SecondsWatchingAReveal = 3;
/// The rate of the smallest coin offer.
constexpr std::int64_t CoinsAToken = 125;
// 25 tokens at 125 coins each make 3125 coins.
constexpr std::int64_t GoldPackWorth = 25 * CoinsAToken;
constexpr std::int64_t FreePackWorth = 7;

/// Every pack here holds just the coins that it costs. So however the player trades, their wealth stays the same,
/// but for the free pack, unless something is lost or doubled.
class Kills : public LongTest, public testing::WithParamInterface<int> {
protected:
    // Keeps the pack's text up to the first of the two keys and puts a coins-only ending after it.
    // A key that is absent gives npos, the largest value, so min picks the other; one of them must
    // be there.
    void FillPackWithCoins(const std::string& name, std::int64_t coins) {
        const std::filesystem::path file = "config/pack_config/" + name + ".json";
        const std::string pack = ReadFile(SourceFolder() / "content" / file);
        const std::string heading = pack.substr(0, std::min(pack.find("\"Featured"), pack.find("\"Blueprints\"")));
        OverrideContent(file, heading + fmt::format(R"("Currencies": [{{"_type": "Coin", "_amount": {}}}],
            "CurrenciesDropRates": [{{"Currency": "Coin", "Rate": 1}}]}})",
                                                    coins));
    }

    std::int64_t Tokens() const { return Get<IAccountManager>().Tokens().Value(); }
    DateTime FreePackTime() const { return Get<IStoreManager>().CardPackStoreHandler().GetFreePackTime(); }

    /// Of the tokens, those that challenges have paid do not count.
    std::int64_t Wealth() const {
        // Buying a gold pack takes 25 tokens, worth 3125 coins, and adds either an unopened pack
        // counted as 3125 or, once opened, as many coins. The sum is therefore the same before,
        // during and after a trade.
        const auto& packs = Get<IPackManager>();
        const auto& challenges = Get<IChallengesManager>();
        std::int64_t tokens = Tokens();
        for (const ChallengeConfig* challenge : challenges.GetChallenges()) {
            const int claimed = challenges.GetChallengeCollectedCount(challenge->Type);
            // Goals are paid from the first tier up, so the first `claimed` ones are taken off.
            // Two claimed tiers of 5 and 10 tokens raise the balance by 15 and lower the sum by 15
            // again.
            for (const ChallengeGoal& tier : challenge->Goals | std::views::take(claimed)) tokens -= tier.Tokens;
        }
        return Get<IAccountManager>().Coins().Value() + tokens * CoinsAToken +
               packs.GetAvailablePacksCount(PackId::Gold) * GoldPackWorth +
               packs.GetAvailablePacksCount(PackId::Standard) * FreePackWorth;
    }

    /// What is not on offer at the moment is passed over.
    void Trade(const std::vector<std::string>& taps) {
        for (const std::string& target : taps) {
            if (!ScreenReader::Find(target, ScreenReader::Reach::AlsoScrolledAway).empty()) Drive().ScrollTo(target);
            if (Drive().TapIfThere(target)) Drive().Wait(0.4);
        }
        Drive().Wait(SecondsWatchingAReveal);
        FindWayHome();
    }

    /// Writes a byte to `pipe` as it begins, and one after each trade.
    [[noreturn]] void TradeUntilKilled(int pipe, std::mt19937& random) {
        const std::vector<std::vector<std::string>> trades{
            {"shop", "coins-1/buy"},
            {"shop", "pack-Gold/buy", "buy-one", "open-free"},
            {"shop", "pack-Gold/buy", "buy-many", "open-free"},
            {"shop", "pack-Standard/free", "open-free"},
            {"challenges-tile", "ChallengesScreen/claim"},
        };
        try {
            Start().Until("Lobby");
            FindWayHome();
            while (write(pipe, ".", 1) == 1) Trade(trades[random() % trades.size()]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        // The child must not return into the test runner. _exit also skips the exit handlers
        // copied from the parent, and the parent sees that no signal ended the child.
        _exit(1);
    }

    /// Kills a trading game within about the time that two trades take on this machine.
    void KillMidTrade(std::mt19937& random) {
        // Stopped before the fork, so that the child alone plays on this save.
        Stop();
        // The child draws its trades from a copy of the generator, which does not move the
        // parent's. Without the skip the next child would begin among the same numbers and largely
        // repeat those trades.
        random.discard(16);
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const FileDescriptor progress(ends[0]);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) TradeUntilKilled(ends[1], random);
        // With the parent's copy closed, read returns 0 if the child dies early, and does not wait
        // forever.
        close(ends[1]);

        const auto awaitByte = [&] {
            char byte = 0;
            EXPECT_EQ(read(progress.Get(), &byte, 1), 1);
            return std::chrono::steady_clock::now();
        };
        const auto begun = awaitByte();
        // Measured in the first round only, from the byte at the start of trading to the one after
        // the first trade.
        if (!_tradeTime) _tradeTime = awaitByte() - begun;
        // If a trade takes 4 seconds, the kill comes between 0 and 8 seconds from here.
        std::this_thread::sleep_for(*_tradeTime * std::uniform_real_distribution(0.0, 2.0)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    }

private:
    std::optional<std::chrono::duration<double>> _tradeTime;
};

TEST_P(Kills, NeitherLoseNorDoubleWhatWasPaidFor) {
    constexpr std::int64_t Budget = 1'000'000;
    FillPackWithCoins("GoldPack", GoldPackWorth);
    FillPackWithCoins("StandardPack", FreePackWorth);
    StartInLobby();
    Get<IAccountManager>().AddCurrency(CurrencyType::Token, Budget);
    Get<IChallengesManager>().AddChallengeValue(ChallengeType::Spins, Archive::LargestCount);
    Get<IChallengesManager>().AddChallengeValue(ChallengeType::AirTime, Archive::LargestCount);
    ASSERT_TRUE(FindWayHome());
    std::int64_t wealth = Wealth();
    std::mt19937 random(GetParam());

    int revealsCutShort = 0;
    for (int round = 1; round <= KillsARun; ++round) {
        const DateTime freePackTime = FreePackTime();
        // Each round begins five hours later than the last on the game's clock, which gives the
        // free pack time to come due again.
        Options.VirtualStart = Driver::DefaultStart.AddHours(5 * round);
        Options.Seed = random();
        ASSERT_NO_FATAL_FAILURE(KillMidTrade(random));

        Start().Until("Lobby");
        // Has to be read before FindWayHome, which taps through reveals. Anything but an empty
        // text or list means that the kill came after paying and before receiving.
        revealsCutShort += !std::set<std::string>{"", "[]"}.contains(Stored("PendingRewards"));
        ASSERT_TRUE(FindWayHome()) << ScreenReader::Dump();
        ASSERT_EQ(Get<IPreferenceStore>().SetAsidePath(), "");
        ASSERT_THAT(Get<IPreferencesService>().SetAsideKeys(), testing::IsEmpty());
        // A changed time shows that the free pack was taken before the kill, the one trade that
        // may add wealth.
        if (FreePackTime() != freePackTime) wealth += FreePackWorth;
        ASSERT_EQ(Wealth(), wealth) << "after kill " << round;
    }
    // These two keep the test from passing when no trade happened or no kill hit a reveal.
    EXPECT_LT(Tokens(), Budget) << "nothing was bought";
    EXPECT_GT(revealsCutShort, 0) << "no kill fell between paying and receiving";
}

// Seeds 0 and 1 with 100 kills each.
INSTANTIATE_TEST_SUITE_P(TwoHundred, Kills, testing::Range(0, 2));

}  // namespace

}  // namespace velorun
