/*
 * Drives the career screens through the interface and checks what they show and where they lead.
 * Progress is made by completing levels directly in the career manager, so no test has to win a
 * race; where the return from a race matters, the game is loaded and left around that step. Scores
 * go through the social manager and are read back from the leaderboard screen.
 */
#include <fmt/format.h>

#include "core/flow/IGameManager.hpp"
#include "core/social/ISocialManager.hpp"
#include "engine/ui/Panel.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/career/screens/SeasonScreen.hpp"
#include "server/leaderboards/Leaderboards.hpp"
#include "support/GameTest.hpp"

namespace velorun {

namespace {

class CareerScreens : public GameTest {
protected:
    const SeasonConfig& Season(size_t index) const { return *Get<ICareerManager>().Chapters()[0]->Seasons[index]; }
    const LevelConfig* Selected() const { return Get<IGameManager>().SelectedLevelConfig; }

    /// Completes the first `count` levels of the first season.
    void Complete(size_t count) const {
        // Each level is won with all its flags, in first place, in a time of 30000. Levels
        // completed by an earlier call are completed again, so `count` is a total and not an
        // addition.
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
    // The screen opens on the level after the completed one. Levels count from zero here and from
    // one on the screen, so this is level-2.
    EXPECT_EQ(Selected(), &Season(0).Levels[1]);
    // On an open level the second tap leads on to the garage, as below. Here it must change
    // nothing, for level-3 is locked.
    Play("tap level-3\ntap level-3\nwait 0.5");
    // The flags still missing for level-3 are those of level-2, which has not been driven.
    EXPECT_EQ(Drive().Text("needed-flags"), fmt::format("YOU NEED {} MORE", Season(0).Rewards[1].Flags.size()));
    EXPECT_FALSE(Drive().Sees("next"));

    Play("tap level-2\nwait 0.5\nuntil next 0\ntap level-2\nuntil GarageScreen 1");
    EXPECT_EQ(Get<IGameManager>().GameplayType, GameplayType::Career);
}

TEST_F(CareerScreens, ARaceMovesTheSelectionOnAndTheLastOneOpensTheNextSeason) {
    Store("QXGmmTutMNoooRe", R"({"CompletedTutorials":[0,1,2,3,4,5,6]})");
    StartInLobby();
    OpenFirstSeason();
    // Levels are completed while the race is loaded, so leaving it brings the season screen back
    // with new progress, as after a real race.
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
    // With no level left in the first season, the selection moves to the first level of the
    // second.
    EXPECT_EQ(Selected(), &Season(1).Levels[0]);
    // Still the career screen and one season screen: the new season must not pile up on the old
    // one, or "back" would lead to the finished season.
    EXPECT_EQ(Get<IScreenManager>().History().size(), 2U);
    Play("tap back\nuntil SeasonButton/completed 1\ntap SeasonButton#2\nuntil SeasonScreen 1");
}

TEST_F(CareerScreens, ALevelShowsItsRewardUntilItIsCompleted) {
    // An amount of one makes the first level show the singular, while level-4 keeps four and shows
    // the plural.
    EditContent("config/seasons/Season 1.json", R"("_carId": "Camry", "_amount": 4)",
                R"("_carId": "Camry", "_amount": 1)");
    StartInLobby();
    OpenFirstSeason();
    EXPECT_EQ(Drive().Text("reward-name"), "1 BLUEPRINT FOR WAYFARER S");
    EXPECT_TRUE(Drive().Sees("level-1/reward"));
    Play("tap level-4\nwait 0.5");
    EXPECT_EQ(Drive().Text("reward-name"), "4 BLUEPRINTS FOR PIPIT R");

    Play("tap home");
    // Completed from the home page, so the season screen has to pick up the change when it is
    // opened again.
    Complete(1);
    OpenFirstSeason();
    EXPECT_EQ(Selected(), &Season(0).Levels[1]);
    EXPECT_FALSE(Drive().Sees("level-1/reward"));
    EXPECT_TRUE(Drive().Sees("level-1/completed"));
}

TEST_F(CareerScreens, FinishingTheWholeCareerLeavesTheCareerScreen) {
    StartInLobby();
    ICareerManager& career = Get<ICareerManager>();
    career.UnlockAllSeasons();
    // There is no season after this one, so the return from the race has nothing to open next.
    const SeasonConfig& last = *career.Chapters().back()->NotNullSeasons().back();
    Play("tap race\nuntil CareerScreen\nwait 0.5");
    Get<IScreenManager>().OpenScreen<SeasonScreen>({.Config = &last});
    Play("until SeasonScreen\nwait 0.5");

    Get<IGameManager>().LoadGame();
    Drive().Wait(0.5);
    for (const LevelConfig& level : last.Levels)
        career.CompleteLevel(level, {}, level.AsSeasonLevel()->Flags, 1, 30000);
    Get<IGameManager>().ExitGame(true);
    Play("until CareerScreen\nwait 0.5");
    // The season screen has to leave the history too, and not just be covered by the career
    // screen.
    EXPECT_EQ(Get<IScreenManager>().History().size(), 1U);
    EXPECT_FALSE(Drive().Sees("SeasonScreen"));
}

TEST_F(CareerScreens, TheLeaderboardsShowThePlayersScore) {
    StartInLobby();
    OpenFirstSeason();
    // Opened once while the board is empty, so the second visit also shows that the new score is
    // fetched and not the old answer kept.
    Play("tap leaderboard\nuntil no-results\ntap back");

    Get<ISocialManager>().ReportScore(8345, Season(0).Rewards[0].CurrentLeaderboardId());
    Play("wait 0.5\ntap leaderboard\nuntil ScoreRow\nwait 0.5");
    EXPECT_EQ(Drive().Text("ScoreRow/player"), "YOU");
    // Scores are in hundredths of a second: 8345 is 83.45 seconds, or 1:23.45.
    EXPECT_EQ(Drive().Text("ScoreRow/score"), "1:23.45");

    Play("tap profile\ntap leaderboards\nuntil BoardRow");
    EXPECT_EQ(Drive().Text("own-rank"), "1/1");
}

TEST_F(CareerScreens, TheLeaderboardNamesTheOthersAndStripesTheirRows) {
    const std::string board = "miami_city_1";
    {
        // Three drivers who raced the first level before this player.
        std::filesystem::create_directory(Options.DataDir / "server");
        // Filled before the game starts, and closed at the end of this block, so that the scores
        // are there when the game's server reads the board.
        Leaderboards server(Options.DataDir / "server" / "leaderboards.db");
        // Bob's name holds markup, which must show as plain text and not turn bold.
        for (const auto& [id, name, time] :
             {std::tuple{"ann-1", "Ann", 7000}, {"bob-2", "<b>Bob</b>", 7500}, {"cy-3", "Cy", 8000}}) {
            server.SignIn(id, "secret", name);
            server.Report(id, board, time);
        }
    }
    StartInLobby();
    // Guards the id written out above: if the content named another board, the rows below would be
    // missing for no clear reason.
    ASSERT_EQ(Season(0).Rewards[0].CurrentLeaderboardId(), board);
    // Slower than the other three, which puts the player in the fourth row.
    Get<ISocialManager>().ReportScore(9000, board);
    OpenFirstSeason();
    Play("tap leaderboard\nuntil ScoreRow#4\nwait 0.5");

    std::vector<std::string> players;
    std::vector<Color> stripes;
    for (int row = 1; row <= 4; ++row) {
        const std::string item = fmt::format("ScoreRow#{}", row);
        players.push_back(Drive().Text(item + "/player"));
        stripes.push_back(Drive().Until(item).Get<Panel>()->GetColor());
    }
    EXPECT_THAT(players, testing::ElementsAre("Ann", "<b>Bob</b>", "Cy", "YOU"));
    const ColorsConfig& colors = Get<ColorsConfig>();
    // Rows alternate between medium and dark. The fourth would be dark, but the player's own row
    // takes the brand colour.
    EXPECT_THAT(stripes, testing::ElementsAre(colors.MediumBgColor, colors.DarkBgColor, colors.MediumBgColor,
                                              colors.BrandColor));
}

}  // namespace

}  // namespace velorun
