/*
 * Plays through purchases, videos, a race and a new level, and looks for the matching lines in the
 * analytics file. The file gathers every event since the start, so a check that something is
 * absent has to come before the step that causes it.
 */
#include "garage/xp/IXpManager.hpp"
#include "platform/system/Files.hpp"
#include "store/ads/IAdsManager.hpp"
#include "support/GameTest.hpp"

namespace velorun {
namespace {

class Analytics : public GameTest {
protected:
    /// Every event so far, one a line.
    std::string Events() const { return ReadWholeFile(Options.DataDir / "analytics.jsonl").value_or(""); }
};

using testing::HasSubstr, testing::Not;

TEST_F(Analytics, HearsOfTheStartOfPurchasesAndOfVideosWatchedToTheEnd) {
    StartInLobby();
    for (const char* event : {R"("app_open")", R"("device","Parameters":{"id":)", R"("ads","Parameters":{"idfa":)"}) {
        EXPECT_THAT(Events(), HasSubstr(event));
    }

    // The first video is closed early and must leave no ad_impression, even after four more
    // seconds. The second is left to run until its close button has come and gone, which counts as
    // watched.
    Get<IAdsManager>().ShowRewardVideo();
    Play("tap close-ad\nwait 4");
    EXPECT_THAT(Events(), Not(HasSubstr("ad_impression")));
    Get<IAdsManager>().ShowRewardVideo();
    Play("until close-ad\ngone close-ad");
    EXPECT_THAT(Events(), HasSubstr(R"("ad_impression","Parameters":{"rewarded":"success"})"));

    Play("tap tokens\nwait 0.5\ntap tokens-2/buy\nwait 0.3\ntap confirm-purchase");
    EXPECT_THAT(Events(), HasSubstr(R"("purchase","Parameters":{"product_id":)"));
    EXPECT_THAT(Events(), Not(HasSubstr("garage_level"))) << "the level at the start is no news";
}

TEST_F(Analytics, HearsOfARaceAndOfANewLevel) {
    StartInLobby();
    // 35 points are enough to reach level 2 from the start.
    Get<IXpManager>().AddPoints(35);
    EXPECT_THAT(Events(), HasSubstr(R"("level_up","Parameters":{"level":"2"})"));

    Play("race Camry Miami City Level 1\nautopilot\nuntil GameResultsView");
    EXPECT_THAT(Events(), HasSubstr(R"("level_start","Parameters":{"level_name":"Miami City Level 1 Career"})"));
    // The score must begin with a digit from 1 to 9, so a score of zero fails.
    EXPECT_THAT(Events(), testing::ContainsRegex(R"("level_end".*Level 1 Career","score":[1-9].*"success":"True")"));
}

}  // namespace
}  // namespace velorun
