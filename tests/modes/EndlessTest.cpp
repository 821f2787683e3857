/*
 * Drives the endless mode through its screens, with saved records written before the game starts
 * and read back afterwards. A career with too few flags keeps the mode shut; otherwise a run adds
 * to a total of metres shared by the roads and may raise the best of its own road. The total
 * counts towards a goal, and claiming that goal pays packs, clears the total and moves on to the
 * next.
 */
#include "core/config/EnvironmentConfig.hpp"
#include "engine/ui/Button.hpp"
#include "modes/ModeTest.hpp"
#include "modes/endless/EndlessRacesScreen.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"
#include "race/level/ICarController.hpp"
#include "store/packs/IPackManager.hpp"

namespace velorun {
namespace {

constexpr const char* Key = "YPKtQmWzSwPoj";
constexpr const char* CareerKey = "HGQelDsQBrm";

/// A career that has finished the first level, with `flags` of its flags.
std::string Career(int flags) {
    // Career(0) and Career(1) both hold just the first flag; anything above 1 adds the second.
    const std::string won[]{R"({"Goal":6,"Value":2})", R"({"Goal":1,"Value":0})"};
    std::string list = won[0];
    if (flags > 1) list += "," + won[1];
    return R"({"CompletedLevels":[{"LevelName":"Miami City A","CompletedFlags":[)" + list + R"(],"Position":1}]})";
}

class EndlessTest : public ModeTest {
protected:
    // The mode opens with two career flags.
    EndlessTest() { Store(CareerKey, Career(2)); }

    IEndlessRacesManager& Endless() const { return Get<IEndlessRacesManager>(); }
    int Best() const { return Endless().GetBestMeters(*Endless().GetLevels().front().Environment); }

    /// Holds the throttle and never jumps, so the first hole or road block ends the run.
    int DriveUntilStopped() {
        Play("tap drive\ntap car-Camry\ntap play\nkey right down\nuntil next 120\nkey right up");
        // Taken before ReturnTo leaves the race that the car belongs to.
        const int meters = Get<ICarController>().Car()->Meters();
        ReturnTo("EndlessRacesScreen");
        return meters;
    }
};

TEST_F(EndlessTest, TheTilePageAndRoadsShowTheLockAndNoRunStartsUntilTheCareerHasItsFlags) {
    Store(CareerKey, Career(1));
    StartInLobby();
    EXPECT_EQ(Drive().Text("endless-tile/missing-flags"), "1");
    Play("drag home-page -1400 0\nwait 1\ndrag home-page -1400 0\nuntil requirement");
    EXPECT_EQ(Drive().Text("requirement"), "CAREER FLAGS NEEDED: 1");

    Play("tap endless-tile\nuntil EndlessLevelItem#1/locked");
    EXPECT_EQ(Drive().Text("EndlessLevelItem#1/locked-text"), "CAREER FLAGS NEEDED: 1");
    EXPECT_THROW(Drive().Tap("EndlessLevelItem#1/drive"), DriveError);
    // The button cannot be tapped, so its handler is called directly: the screen itself must turn
    // a locked road away.
    Drive().Until("EndlessRacesScreen").Get<EndlessRacesScreen>()->OnPlay(Endless().GetLevels().front());
    Drive().Wait(0.5);
    EXPECT_FALSE(Drive().Sees("GarageScreen"));

    // Stopped first, so that the career record changes while no game is running and the next start
    // reads both flags.
    Stop();
    Store(CareerKey, Career(2));
    StartInLobby();
    EXPECT_FALSE(Drive().Sees("endless-tile/locked"));
    Play("tap endless-tile\ntap drive\nuntil GarageScreen");
}

TEST_F(EndlessTest, FailedRunsAddUpAndOnlyALongerOneIsTheBest) {
    Store(Key, R"({"Meters":100,"Data":[{"Name":"Umbrel City","Best":90000}]})");
    StartInLobby();
    Play("tap endless-tile\nuntil EndlessLevelItem#2/locked");
    EXPECT_THROW(Drive().Tap("EndlessLevelItem#2/drive"), DriveError);

    const int first = DriveUntilStopped();
    ASSERT_GT(first, 0);
    EXPECT_EQ(Endless().GetDrivenMeters(), 100 + first);
    EXPECT_EQ(Best(), first);
    EXPECT_NE(Drive().Text("best"), "BEST: 0 M");

    // This outcome counts as 0 m, so the best must stay at the first run's value even after a
    // reload, and the other road's 90,000 must survive the save.
    Endless().HandleRaceResults(Outcome(GameplayType::Endless));
    Restart();
    EXPECT_EQ(Best(), first);
    EXPECT_THAT(Stored(Key), testing::HasSubstr("90000"));
}

TEST_F(EndlessTest, TheLastGoalPaysItsPacksOnceAndTheCycleStartsOver) {
    Store(Key, R"({"GoalIndex":5,"Meters":999999})");
    StartInLobby();
    const Pack reward = Endless().GetGoal().RewardPack;
    // The player already owns three of the same pack. A count of 3 at the end shows that the claim
    // leaves no pack over and uses up none of these.
    Get<IPackManager>().AddPack(reward.PackId, 3);
    Play("tap endless-tile");
    const auto& claim = Drive().Until("claim").Get<Button>()->Clicked;
    Drive().Wait(0.1);
    claim.Execute();
    // No frame passes between the two clicks, so the page has no time to hide the button; the
    // second click must find the goal already claimed.
    claim.Execute();
    Play("until PackOpenPopup");
    ReturnTo("EndlessRacesScreen");

    EXPECT_EQ(Get<IPackManager>().GetAvailablePacksCount(reward.PackId), 3);
    EXPECT_EQ(Drive().Text("goal-text"), "0 / 2,000 m");
    EXPECT_THAT(Stored(Key), testing::HasSubstr(R"("GoalIndex":0)"));
}

TEST_F(EndlessTest, AClaimDropsTheMetresBeyondItsGoalAndOnlyEndlessRacesCount) {
    OverrideContent("config/EndlessRacesConfig.json", R"({"NeededFlags": 0,
        "Levels": [{"Environment": "environments/Miami City"},
                   {"Environment": "environments/Umbrel City", "ChapterNeeded": "Chapter 2"}],
        "Goals": [{"Meters": 1000, "InOneRace": true, "RewardPack": {"_packId": "Standard", "_amount": 1}},
                  {"Meters": 3000, "RewardPack": {"_packId": "Standard", "_amount": 1}}]})");
    Store(Key, R"({"Meters":1500})");
    StartInLobby();
    Owner watcher;
    int updates = 0;
    Endless().Updated().Subscribe(watcher, [&] { ++updates; });
    Play("tap endless-tile");
    EXPECT_EQ(Drive().Text("goal-text"), "Drive 1,000 m");
    EXPECT_EQ(Drive().Text("EndlessLevelItem#2/locked-text"), "OPENS WITH CHAPTER OPEN ROAD");

    // Claiming 1,000 m out of 1,500 leaves 0, not 500. The next claim, at 0 of 3,000, and the
    // career result change nothing, so Updated() has fired just once.
    Endless().ClaimReward();
    EXPECT_EQ(Endless().GetDrivenMeters(), 0);
    EXPECT_EQ(Endless().GetGoal().Meters, 3000);
    Endless().ClaimReward();
    Endless().HandleRaceResults(Outcome(GameplayType::Career));
    EXPECT_EQ(updates, 1);
    Drive().Wait(0.1);
    EXPECT_EQ(Drive().Text("goal-text"), "0 / 3,000 m");
    EXPECT_FALSE(Drive().Sees("claim"));

    // A first run on a road is its best, even at 0 m.
    Get<IGameManager>().SelectedEnvironmentConfig = Endless().GetLevels()[1].Environment;
    Endless().HandleRaceResults(Outcome(GameplayType::Endless));
    EXPECT_THAT(Stored(Key), testing::HasSubstr(R"({"Name":"Umbrel City","Best":0})"));
}

}  // namespace
}  // namespace velorun
