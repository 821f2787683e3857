#include "modes/ModeTest.hpp"
#include "modes/towers/ITowersManager.hpp"
#include "race/level/IAiOpponentController.hpp"

namespace velorun {
namespace {

class TowersTest : public ModeTest {
protected:
    TowersTest() {
        const auto stage = [](const std::string& tokens) {
            return R"({"Cars": ["Camry"], "LevelConfig": "Miami City Level 5",
                       "CurrencyReward": {"_type": "Token", "_amount": )" +
                   tokens + "}}";
        };
        Shorten("Miami City", 5);
        OverrideContent("config/tower_configs/Tower 1.json",
                        R"({"TitleKey": "tower_1", "Stages": [)" + stage("1") + "," + stage("10") + "]}");
    }

    ITowersManager& Towers() const { return Get<ITowersManager>(); }
    const TowerConfig& First() const { return Towers().GetTower(1); }

    void Finish(GameplayType mode, int position, bool failed = false) {
        Get<IGameManager>().TowerConfig = &First();
        Towers().HandleRaceResults(Outcome(mode, position, failed));
    }
};

TEST_F(TowersTest, OnlyAWinCanBeClaimedAndOnlyOnce) {
    StartInLobby();
    const auto tokens = Tokens();
    Finish(GameplayType::Tower, 2);
    Finish(GameplayType::Tower, 1, true);
    Finish(GameplayType::Career, 1);
    Towers().Claim(First());
    EXPECT_EQ(Towers().GetCurrentStageIndex(First()), 0);
    EXPECT_FALSE(Towers().IsUnlocked(Towers().GetTower(2)));

    for (int stage = 0; stage < 2; ++stage) {
        Finish(GameplayType::Tower, 1);
        Towers().Claim(First());
        Towers().Claim(First());
        EXPECT_TRUE(Towers().IsUnlocked(Towers().GetTower(2)));
        EXPECT_FALSE(Towers().IsUnlocked(Towers().GetTower(3)));
    }
    // Neither card has been revealed yet.
    Restart();
    Play("until RewardsPopup");
    ReturnTo("towers-tile");
    EXPECT_EQ(Tokens(), tokens + 11);
    Play("tap towers-tile\ntap climb\nuntil collected");
    EXPECT_FALSE(Drive().Sees("claim") || Drive().Sees("choose-ride"));
}

TEST_F(TowersTest, AStageIsJudgedByItsStrongestOpponent) {
    StartInLobby();
    const IGarageManager& garage = Get<IGarageManager>();
    TowerConfig::Stage stage;
    stage.Cars = {CarId::Camry, CarId::Q50, CarId::Civic};
    const int strongest = garage.GetStarMaxRank(CarId::Q50, 0);
    EXPECT_EQ(Towers().GetCurrentRaceCondition(stage, CarId::Camry),
              std::pair(RaceCondition::Critical, strongest - garage.GetRank(CarId::Camry)));
    EXPECT_EQ(Towers().GetCurrentRaceCondition(stage, CarId::G63),
              std::pair(RaceCondition::Good, garage.GetRank(CarId::G63) - strongest));
}

TEST_F(TowersTest, AFloorIsRacedAndClaimedByTapsAndTheListFollows) {
    Store("YWHdikePuNqjv", R"({"Cars":[{"Id":"G63","Stars":1}]})");
    StartInLobby();
    const auto tokens = Tokens();
    Play("tap towers-tile\ntap climb\ntap choose-ride\nuntil GarageScreen\nscroll car-G63");
    RaceWith("G63");
    std::vector<CarId> rivals;
    for (const Car* car : Get<IAiOpponentController>().Cars()) rivals.push_back(car->Config().Id);
    EXPECT_EQ(rivals, Get<IGameManager>().TowerConfig->SelectedStage->Cars);
    ReturnTo("TowerScreen");
    Play("tap claim\nuntil RewardsPopup");
    ReturnTo("choose-ride");
    EXPECT_EQ(Tokens(), tokens + 1);
    EXPECT_FALSE(Towers().Claiming());
    Play("tap back\ntap climb#2\nuntil TowerScreen/\"SPORT TOWER\"");
}

TEST_F(TowersTest, ScreensOpenWithNoCarAndWithASavedStageThatIsGone) {
    Store("YWHdikePuNqjv", "{}");
    Store("QXSSSTopppWmms", R"({"Towers":[{"Id":"Tower 1","CurrentStageIndex":40}]})");
    StartInLobby();
    Play("tap towers-tile\ntap climb\nuntil collected");
}

}  // namespace
}  // namespace velorun
