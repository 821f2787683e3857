/*
 * Replaces the first tower with two short stages that pay 1 and 10 tokens, then checks how towers
 * are won, claimed, unlocked and drawn. Some tests hand made-up race outcomes to the towers
 * manager, and others tap through the screens. A win only makes a stage claimable; claiming it
 * pays out and moves the tower on. Content and saves have to be in place before StartInLobby, so
 * the constructor and the tests set them first.
 */
#include <fmt/format.h>

#include "engine/ui/Label.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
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

    // HandleRaceResults gets only the car, so the tower must be set on the game manager first.
    void Finish(GameplayType mode, int position, bool failed = false) {
        Get<IGameManager>().TowerConfig = &First();
        Towers().HandleRaceResults(Outcome(mode, position, failed));
    }
};

TEST_F(TowersTest, OnlyAWinCanBeClaimedAndOnlyOnce) {
    StartInLobby();
    const auto tokens = Tokens();
    // Second place, a failed race and a win in another mode: none of them may make the stage
    // claimable.
    Finish(GameplayType::Tower, 2);
    Finish(GameplayType::Tower, 1, true);
    Finish(GameplayType::Career, 1);
    Towers().Claim(First());
    EXPECT_EQ(Towers().GetCurrentStageIndex(First()), 0);
    EXPECT_FALSE(Towers().IsUnlocked(Towers().GetTower(2)));

    for (int stage = 0; stage < 2; ++stage) {
        Finish(GameplayType::Tower, 1);
        Towers().Claim(First());
        // The second claim must pay nothing, so the two stages bring 1 + 10 = 11 tokens in all.
        Towers().Claim(First());
        // The first stage already opens tower 2, while tower 3 stays locked even when tower 1 is
        // done.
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
    // The strongest, Q50, stands in the middle, so judging by the first or the last car would give
    // another gap. The gap is a positive number whether the player is behind or ahead.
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

TEST_F(TowersTest, TheListStacksTheFloorsThatAreLeftAndLocksTheLaterTowers) {
    Store("QXSSSTopppWmms", R"({"Towers":[{"Id":"Tower 1","CurrentStageIndex":1},)"
                            R"({"Id":"Tower 2","CurrentStageIndex":5,"Completed":true}]})");
    StartInLobby();
    Play("tap towers-tile\nwait 0.5");
    std::vector<std::string> floors;
    for (int floor = 1; Drive().Sees(fmt::format("TowerLayoutItem#2/TowerFloor#{}", floor)); ++floor)
        floors.push_back(Drive().Text(fmt::format("TowerLayoutItem#2/TowerFloor#{}/number", floor)));
    // Index 5 is floor 6. The five floors below it are done and left out, and the top floor comes
    // first.
    EXPECT_THAT(floors, testing::ElementsAre("8", "7", "6"));
    EXPECT_TRUE(Drive().Sees("TowerLayoutItem#2/TowerFloor#3/selected"));
    EXPECT_FALSE(Drive().Sees("TowerLayoutItem#2/TowerFloor#2/selected"));
    // The player's only car is far below the opponents of the second tower.
    EXPECT_EQ(Drive().Until("TowerLayoutItem#2/TowerFloor#1/rank").Get<Label>()->GetColor(),
              Get<ColorsConfig>().RedColor);

    EXPECT_TRUE(Drive().Sees("TowerLayoutItem#3/tower-locked"));
    EXPECT_FALSE(Drive().Sees("TowerLayoutItem#3/climb"));
    Play("tap TowerLayoutItem#2/climb\nuntil TowerScreen\nwait 0.5");
    // The save has Completed set, so the floor is won but not yet claimed, and racing it again
    // isn't offered.
    EXPECT_TRUE(Drive().Sees("claim"));
    EXPECT_FALSE(Drive().Sees("choose-ride"));
}

TEST_F(TowersTest, ScreensOpenWithNoCarAndWithASavedStageThatIsGone) {
    Store("YWHdikePuNqjv", "{}");
    // Index 40 lies beyond the tower's two stages, so the tower must show as collected. The empty
    // garage save leaves the player without a car.
    Store("QXSSSTopppWmms", R"({"Towers":[{"Id":"Tower 1","CurrentStageIndex":40}]})");
    StartInLobby();
    Play("tap towers-tile\ntap climb\nuntil collected");
}

}  // namespace
}  // namespace velorun
