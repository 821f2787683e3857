/*
 * Plays at random for a long time and checks that balances stay sound, that there is a way home
 * after each sitting, and that the save survives a restart. Sittings and absences alternate until
 * the number is reached or a check fails.
 */
#include "core/account/IAccountManager.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "drive/Autopilot.hpp"
#include "drive/Monkey.hpp"
#include "drive/ScreenReader.hpp"
#include "long/LongTest.hpp"

namespace velorun {

namespace {

// Six rounds of 30 seconds make the three minutes of a sitting.
constexpr int SecondsARound = 30;
constexpr int RoundsASitting = 6;

/// Takes a seed and a number of three-minute sittings. Even seeds play a new player's game, odd ones a rich player's.
class RandomPlay : public LongTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void PlayASitting() {
        for (int round = 0; round < RoundsASitting; ++round) {
            Monkey(Drive()).Play(SecondsARound);
            // Left to itself the monkey would hardly ever see a finish line.
            if (Autopilot::RaceScene() && round % 2 == 0) Autopilot(Drive()).Drive(2 * SecondsARound);
            ExpectNothingNegative();
        }
        ASSERT_TRUE(FindWayHome()) << "there is no way out of\n" << ScreenReader::Dump();
    }

    void ComeBackAfter(TimeSpan away) {
        const auto balances = [this] {
            return std::pair(Get<IAccountManager>().Coins().Value(), Get<IAccountManager>().Tokens().Value());
        };
        const auto before = balances();
        Drive().Restart(away);
        // Compared before waiting for the lobby, so nothing gained there can hide a loss.
        EXPECT_EQ(balances(), before);
        Drive().Until("Lobby");
        EXPECT_THAT(Get<IPreferencesService>().SetAsideKeys(), testing::IsEmpty()) << "the game refused its own save";
    }
};

TEST_P(RandomPlay, BreaksNothingAndNeverGetsStuck) {
    const auto [seed, sittings] = GetParam();
    Options.Seed = std::uint64_t(seed);
    if (seed % 2 == 0) {
        Start();
    } else {
        StartRich();
    }
    for (int sitting = 0; sitting < sittings && !HasFailure(); ++sitting) {
        ASSERT_NO_FATAL_FAILURE(PlayASitting());
        // Evaluated from the left: seed 3 stays away 0, 21, 42, 3 and 24 hours after its five
        // sittings.
        ComeBackAfter(TimeSpan::FromHours(seed * 7 * sitting % 60));
    }
}

std::string SeedName(const testing::TestParamInfo<RandomPlay::ParamType>& run) {
    return "Seed" + std::to_string(std::get<0>(run.param));
}

// 40 seeds with five sittings of three minutes make 600 minutes.
INSTANTIATE_TEST_SUITE_P(TenHours, RandomPlay, testing::Combine(testing::Range(0, 40), testing::Values(5)), SeedName);
// Short enough for the sanitizers.
INSTANTIATE_TEST_SUITE_P(Brief, RandomPlay, testing::Combine(testing::Range(40, 44), testing::Values(1)), SeedName);

}  // namespace

}  // namespace velorun
