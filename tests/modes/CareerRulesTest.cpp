/*
 * Checks the rules of the career on two small seasons put before the real ones, so that the
 * expected numbers can be read off the content in the constructor. The tests complete levels
 * through the career manager without driving, and some restart the game to see what was saved.
 */
#include "core/account/IAccountManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

/// Two seasons of its own in front of the real ones.
class CareerRules : public GameTest {
protected:
    CareerRules() {
        // The empty entry between the names is skipped by NotNullSeasons, so index 1 in Season is
        // "Second". The overrides must be in place before the game starts and loads them.
        OverrideContent("config/chapters/Chapter 1.json", R"({"Name": "Test", "Seasons": ["First", "", "Second"]})");
        OverrideContent("config/First.json", R"({"Name": "First", "Levels": [
            {"Asset": "Miami City A", "Flags": [{"Goal": "WinTheRace"}, {"Goal": "PerformSpin", "Value": 2}], "CurrencyReward": {"_amount": 900}},
            {"Asset": "Miami City B", "Flags": [{"Goal": "WinTheRace"}], "ExampleCar": "Camry", "NeededUpgrades": [{"SpecType": "Nitro", "Levels": 1}]},
            {"Asset": "Miami City C", "Flags": [{"Goal": "WinTheRace"}], "FlagsNeeded": 2, "SeasonReward": "Second"}]})");
        OverrideContent("config/Second.json",
                        R"({"Name": "Second", "AnchorSeason": "First", "AnchorLevelNumber": 3, "Levels": [
            {"Asset": "Miami City D", "Flags": [{"Goal": "WinTheRace"}], "FlagsNeeded": 5}]})");
        StartInLobby();
    }

    ICareerManager& Career() const { return Get<ICareerManager>(); }
    const SeasonConfig& Season(size_t index) const { return *Career().Chapters()[0]->NotNullSeasons()[index]; }
    const LevelConfig& Level(size_t index) const { return Season(0).Levels[index]; }
    const std::vector<Flag>& Flags(size_t index) const { return Level(index).AsSeasonLevel()->Flags; }
};

TEST_F(CareerRules, OnlyCompletedLevelsOpenTheNext) {
    EXPECT_EQ(Career().GetCurrentLevelData(), nullptr);
    // Level B names no FlagsNeeded; the two wanted here are as many as level A offers.
    EXPECT_EQ(Career().GetNeededFlagsForLevel(Level(1)), 2);
    EXPECT_FALSE(Career().IsLevelLocked(Season(1).Levels[0])) << "its season's lock is the one that holds";

    Career().CompleteLevel(Level(0), {"1", "2"}, {Flags(0)[1]}, 3, 41'000);
    EXPECT_EQ(Career().GetTotalCompletedFlagsCount(), 1);
    // One of A's two flags has been won, so one of the two needed is left.
    EXPECT_EQ(Career().GetLeftFlagsForLevel(Level(1)), 2);
    // The second run is slower but brings the missing flag and a new coin. The saved level must
    // join both runs: coins 1, 2 and 3 without repeating 2, each flag once, and the first run's
    // time of 41000 with its position 3.
    Career().CompleteLevel(Level(0), {"2", "3"}, Flags(0), 1, 43'000);
    Restart();
    // Level C asks for two flags in all, so A's two open it although B was never driven.
    EXPECT_FALSE(Career().IsLevelLocked(Level(1)) || Career().IsLevelLocked(Level(2)));
    EXPECT_EQ(
        Stored("HGQelDsQBrm"),
        R"({"CompletedLevels":[{"LevelName":"Miami City A","CompletedFlags":[{"Goal":6,"Value":2},{"Goal":1,"Value":0}],)"
        R"("CollectedCoins":["1","2","3"],"RewardCollected":false,"Position":3,"BestTime":41000.0}]})");
}

TEST_F(CareerRules, ASeasonRewardCompletesTheSeasonButKeepsDrivenTimes) {
    Career().CompleteLevel(Level(2), {}, Flags(2), 1, 30'000);
    // Level C carries the season reward that names "Second", so collecting it closes the first
    // season and opens the next.
    Career().CollectRewards(Level(2));
    EXPECT_TRUE(Career().IsSeasonCompleted(Season(0)) && Career().IsSeasonUnlocked(Season(1)));
    EXPECT_EQ(Career().GetCompletedLevelData(Level(2))->BestTime, 30'000);
    Career().CompleteLevel(Level(1), {}, {}, 1, 50'000);
    // Level B is driven only after its season was completed, and its time must count all the same.
    EXPECT_EQ(Career().GetCompletedLevelData(Level(1))->BestTime, 50'000);
}

TEST_F(CareerRules, ALevelsRewardIsGivenOnceAndSurvivesAKill) {
    Career().CompleteLevel(Level(0), {}, Flags(0), 1, 30'000);
    Career().CollectRewards(Level(0));
    Career().CollectRewards(Level(0));
    // Restarted after collecting but before the reveal has been tapped through, so the reward has
    // to come out of the save.
    Restart();
    Play("through home-page next close");
    // The level pays 900. Given twice, it would make 21'800.
    EXPECT_EQ(Get<IAccountManager>().Coins().Value(), 20'900);
}

TEST_F(CareerRules, TheRecommendedRankIsThatOfTheExampleCar) {
    const auto& garage = Get<IGarageManager>();
    // Level B's content names the example car and one level of Nitro, so the rank is that car's
    // own plus what one such upgrade adds.
    EXPECT_EQ(Career().GetRecommendedRank(Level(1)),
              garage.GetRank(CarId::Camry) + garage.GetNextLevelAddRank(CarId::Camry, SpecType::Nitro));
    // Checks both sides of each limit for a recommended rank of 100: 100 is good, 99 down to 88
    // normal, and 87 critical.
    for (const auto& [rank, condition] : {std::pair{100, RaceCondition::Good},
                                          {99, RaceCondition::Normal},
                                          {88, RaceCondition::Normal},
                                          {87, RaceCondition::Critical}}) {
        EXPECT_EQ(ConditionOf(rank, 100), condition);
    }
}

}  // namespace

}  // namespace velorun
