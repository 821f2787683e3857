#include <fmt/format.h>

#include "core/flow/IGameManager.hpp"
#include "core/social/ISocialManager.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "modes/career/ICareerManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

class CareerScreens : public GameTest {
protected:
    const SeasonConfig& Season(size_t index) const { return *Get<ICareerManager>().Chapters()[0]->Seasons[index]; }
    const LevelConfig* Selected() const { return Get<IGameManager>().SelectedLevelConfig; }

    /// Completes the first `count` levels of the first season.
    void Complete(size_t count) const {
        for (const LevelConfig& level : Season(0).Levels | std::views::take(count))
            Get<ICareerManager>().CompleteLevel(level, {}, level.AsSeasonLevel()->Flags, 1, 30000);
    }

    void OpenFirstSeason() { Play("tap race\nwait 0.5\ntap SeasonButton\nuntil SeasonScreen\nwait 0.5"); }
};

TEST_F(CareerScreens, LockedSeasonsAndLevelsLeadNowhere) {
    StartInLobby();
    Complete(1);
    Play("tap race\nuntil CareerScreen\nwait 0.5");
    EXPECT_FALSE(Drive().TapIfThere("SeasonButton#2"));

    Play("tap SeasonButton\nuntil SeasonScreen\nwait 0.5");
    EXPECT_EQ(Selected(), &Season(0).Levels[1]);
    Play("tap level-3\ntap level-3\nwait 0.5");
    EXPECT_EQ(Drive().Text("needed-flags"), fmt::format("YOU NEED {} MORE", Season(0).Rewards[1].Flags.size()));
    EXPECT_FALSE(Drive().Sees("next"));

    Play("tap level-2\nwait 0.5\nuntil next 0\ntap level-2\nuntil GarageScreen 1");
    EXPECT_EQ(Get<IGameManager>().GameplayType, GameplayType::Career);
}

TEST_F(CareerScreens, ARaceMovesTheSelectionOnAndTheLastOneOpensTheNextSeason) {
    Store("QXGmmTutMNoooRe", R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
    StartInLobby();
    OpenFirstSeason();
    const auto raceCompleting = [&](size_t levels) {
        Get<IGameManager>().LoadGame();
        Drive().Wait(0.5);
        Complete(levels);
        Get<IGameManager>().ExitGame(true);
        Play("until SeasonScreen\nwait 0.5");
    };

    raceCompleting(6);
    EXPECT_EQ(Selected(), &Season(0).Levels[6]);
    EXPECT_TRUE(Drive().Sees("level-7"));

    raceCompleting(Season(0).Levels.size());
    EXPECT_EQ(Selected(), &Season(1).Levels[0]);
    EXPECT_EQ(Get<IScreenManager>().History().size(), 2U);
    Play("tap back\nuntil SeasonButton/completed 1\ntap SeasonButton#2\nuntil SeasonScreen 1");
}

TEST_F(CareerScreens, TheLeaderboardsShowThePlayersScore) {
    StartInLobby();
    OpenFirstSeason();
    Play("tap leaderboard\nuntil no-results\ntap back");

    Get<ISocialManager>().ReportScore(8345, Season(0).Rewards[0].CurrentLeaderboardId());
    Play("wait 0.5\ntap leaderboard\nuntil ScoreRow\nwait 0.5");
    EXPECT_EQ(Drive().Text("ScoreRow/player"), "YOU");
    EXPECT_EQ(Drive().Text("ScoreRow/score"), "1:23.45");

    Play("tap profile\ntap leaderboards\nuntil BoardRow");
    EXPECT_EQ(Drive().Text("own-rank"), "1/1");
}

}  // namespace

}  // namespace velorun
