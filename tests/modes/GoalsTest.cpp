// Daily goals and challenges.

#include "modes/ModeTest.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/challenges/IChallengesManager.hpp"
#include "modes/goals/IDailyGoalsManager.hpp"
#include "store/IStoreManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/rise/IRiseStoreHandler.hpp"

namespace velorun {
namespace {

class GoalsTest : public ModeTest {
protected:
    IDailyGoalsManager& Goals() const { return Get<IDailyGoalsManager>(); }
    IChallengesManager& Challenges() const { return Get<IChallengesManager>(); }
};

TEST_F(GoalsTest, EachRaceCountsForItsOwnGoalsAndChallenges) {
    using enum DailyGoal;
    using enum ChallengeType;
    // The two lists name what each race must add besides spins and air time. A failed career race
    // adds nothing to them, while a failed endless race still counts as played. Second place in
    // multiplayer counts for WinMultiplayerRace, yet not for FinishFirstInRaces.
    const struct {
        GameplayType mode;
        int position;
        bool failed;
        std::vector<DailyGoal> goals;
        std::vector<ChallengeType> challenges;
    } races[]{
        {GameplayType::Career, 1, false, {PlayAnyRace}, {FinishRaces, FinishFirstInRaces, WinCareerRaces}},
        {GameplayType::Career, 1, true, {}, {}},
        {GameplayType::Endless, 1, true, {PlayEndlessRace}, {}},
        {GameplayType::Event, 2, false, {PlayAnyRace, PlayDailyEvents}, {FinishRaces, EventRaces}},
        {GameplayType::SpecialEvent, 2, false, {PlayAnyRace}, {FinishRaces}},
        {GameplayType::Tower, 1, false, {PlayAnyRace, WinCarTowersRace}, {FinishRaces, FinishFirstInRaces}},
        {GameplayType::Multiplayer, 2, false, {PlayAnyRace, WinMultiplayerRace}, {FinishRaces}},
    };
    StartInLobby();
    std::map<DailyGoal, int> goals;
    std::map<ChallengeType, int> challenges{{GarageLevel, 1}};
    for (const auto& race : races) {
        SCOPED_TRACE(EnumName(race.mode));
        Car& car = Outcome(race.mode, race.position, race.failed);
        car.Spins.Set(3);
        car.AirTime.Set(2.9F);
        Goals().HandleRaceResults(car);
        Challenges().HandleRaceResults(car);

        challenges[Spins] += 3;
        // Air time is cut to a whole number for each race, not for the sum: seven races at 2.9
        // give 14, not 20. Spins and air time also grow in the failed races.
        challenges[AirTime] += 2;
        for (const DailyGoal goal : race.goals) ++goals[goal];
        for (const ChallengeType type : race.challenges) ++challenges[type];
        // Goes through every value, so a race that raises a goal it shouldn't is caught; the map
        // creates an unlisted one as zero.
        for (const DailyGoal goal : EnumValues<DailyGoal>())
            EXPECT_EQ(Goals().GetGoalCompletedCount(goal), goals[goal]) << EnumName(goal);
        for (const ChallengeType type : EnumValues<ChallengeType>())
            EXPECT_EQ(Challenges().GetChallengeValue(type), challenges[type]) << EnumName(type);
    }
}

TEST_F(GoalsTest, TheGarageTheShopAndTheCareerAreCounted) {
    StartInLobby();
    Get<IAccountManager>().AddCurrency(CurrencyType::Token, 1000);
    Get<IGarageManager>().UpgradeCar(CarId::Camry, SpecType::Nitro);
    ASSERT_TRUE(Get<IStoreManager>().CardPackStoreHandler().BuyPack(PackId::Gold, 2));
    ASSERT_TRUE(Get<IStoreManager>().RiseStoreHandler().Purchase(0));
    Get<ICareerManager>().UnlockSeasons(1);
    // The counts are read after a restart, so they must have reached the save.
    Restart();

    EXPECT_EQ(Goals().GetGoalCompletedCount(DailyGoal::UpgradeCars), 1);
    // Two packs bought in one purchase count as two.
    EXPECT_EQ(Goals().GetGoalCompletedCount(DailyGoal::ClaimCardPackFromShop), 2);
    EXPECT_EQ(Goals().GetGoalCompletedCount(DailyGoal::PurchaseAtRiseStore), 1);
    EXPECT_EQ(Challenges().GetChallengeValue(ChallengeType::Upgrades), 1);
    EXPECT_EQ(Challenges().GetChallengeValue(ChallengeType::CareerSeasons), 1);
}

TEST_F(GoalsTest, ClaimsPayOnceAndTheFirstOneWithEnoughGoalsBringsTheCombo) {
    OverrideContent("config/DailyGoalsConfig.json", R"({"ComboRewardCar": "Jesko", "BlueprintCount": 2, "ComboCount": 2,
        "Goals": [{"Goal": "PlayAnyRace", "Count": 3}, {"Goal": "UpgradeCars"}, {"Goal": "ApplyImportPart"}]})");
    StartInLobby();
    const auto tokens = Tokens();
    // PlayEndlessRace isn't among the configured goals, so nine of it earn nothing, and
    // PlayAnyRace is one short of its three. Claiming everything must therefore pay nothing.
    Goals().AddGoalValue(DailyGoal::PlayEndlessRace, 9);
    Goals().AddGoalValue(DailyGoal::PlayAnyRace, 2);
    for (const DailyGoal goal : EnumValues<DailyGoal>()) Goals().Claim(goal);
    EXPECT_EQ(Tokens(), tokens);
    EXPECT_FALSE(Drive().Sees("goals-tile/ready"));

    // 2 + 3 makes five, but the row shows no more than its target, "3/3". The second claim is made
    // in code, past the button, and must add nothing to the five tokens.
    Goals().AddGoalValue(DailyGoal::PlayAnyRace, 3);
    Play("until goals-tile/ready\ntap goals-tile\nuntil \"3/3\"\ntap PlayAnyRace/claim");
    Goals().Claim(DailyGoal::PlayAnyRace);
    EXPECT_EQ(Tokens(), tokens + 5);
    EXPECT_FALSE(Goals().IsComboCollected());

    Goals().AddGoalValue(DailyGoal::UpgradeCars, 1);
    Goals().AddGoalValue(DailyGoal::ApplyImportPart, 1);
    // The second claim reaches ComboCount and brings the two Jesko cards. By the third the combo
    // is already collected, so the cards stay at two while the tokens reach 3 x 5 = 15.
    Play("tap UpgradeCars/claim\nuntil RewardsPopup");
    ReturnTo("combo-collected");
    Play("tap ApplyImportPart/claim");
    ReturnTo("combo-collected");
    EXPECT_EQ(Tokens(), tokens + 15);
    EXPECT_EQ(Get<IGarageManager>().GetCarData(CarId::Jesko)->AvailableCards, 2);
}

TEST_F(GoalsTest, OnceTheComboCarNeedsNoMoreBlueprintsTheComboPaysTokens) {
    OverrideContent("config/DailyGoalsConfig.json", R"({"ComboRewardCar": "Camry", "BlueprintCount": 2,
        "TokensAfter": 15, "ComboCount": 1, "Goals": [{"Goal": "UpgradeCars"}]})");
    // Replaces ModeTest's one-star Camry with one at three stars, which needs no more blueprints.
    // The combo then pays TokensAfter: 5 tokens for the goal and 15 for the combo.
    Store("YWHdikePuNqjv", R"({"Cars":[{"Id":0,"Stars":3}]})");
    StartInLobby();
    const auto tokens = Tokens();
    Goals().AddGoalValue(DailyGoal::UpgradeCars, 1);
    Play("tap goals-tile\nuntil combo-large\ngone car");
    EXPECT_EQ(Drive().Text("info"), "You have all its blueprints, so the combo now pays tokens.");
    EXPECT_EQ(Drive().Text("combo-amount"), "x15");

    Play("tap UpgradeCars/claim\nuntil RewardsPopup");
    ReturnTo("combo-collected");
    EXPECT_EQ(Tokens(), tokens + 5 + 15);
    EXPECT_EQ(Get<IGarageManager>().GetCarData(CarId::Camry)->AvailableCards, 0);
}

TEST_F(GoalsTest, MidnightClearsTheOldDayButNotWhatIsDoneAfterIt) {
    StartInLobby();
    Goals().AddGoalValue(DailyGoal::UpgradeCars, 1);
    // 13 hours after noon it is 01:00 on Tuesday; the extra second lets the running game see the
    // new day before the next goal is added.
    Play("sleep 46800\nwait 1");
    Goals().AddGoalValue(DailyGoal::PlayAnyRace, 1);
    Play("tap goals-tile\nuntil PlayAnyRace/\"1/3\"\nuntil UpgradeCars/\"0/2\"");

    // The goals screen stays open this time and must clear itself. It is now past 01:00 on 6
    // January, so the next reset is the midnight that begins the 7th.
    Play("sleep 86400\nuntil PlayAnyRace/\"0/3\"");
    EXPECT_EQ(Goals().GetResetDateTime(), DateTime(2027, 1, 7));
}

TEST_F(GoalsTest, AChallengePaysEachTierThatItsTotalHasPassed) {
    OverrideContent("config/challenges/3 Spins.json", R"({"Type": "Spins", "TitleKey": "challenge_spins",
        "ProgressAdditionalTextKey": "challenge_spins_unit",
        "Goals": [{"Target": 50, "Tokens": 1}, {"Target": 100, "Tokens": 10}, {"Target": 2000, "Tokens": 100}]})");
    StartInLobby();
    const auto tokens = Tokens();
    // 120 passes the tiers at 50 and 100 but not the one at 2,000, so two claims pay 1 + 10 and a
    // third pays nothing.
    Challenges().AddChallengeValue(ChallengeType::Spins, 120);
    Play(
        "until challenges-tile/ready\ntap challenges-tile\ntap Spins/claim\ntap Spins/claim\nuntil \"120/2,000 "
        "spins\"");
    Challenges().ClaimChallengeReward(ChallengeType::Spins);
    EXPECT_EQ(Tokens(), tokens + 11);

    // Three billion is more than a signed 32-bit integer can hold. The total must not wrap below
    // 2,000, or the last tier's 100 tokens couldn't be claimed.
    for (int i = 0; i < 3; ++i) Challenges().AddChallengeValue(ChallengeType::Spins, 1'000'000'000);
    Play("tap Spins/claim\nuntil Spins/completed");
    Restart();
    Challenges().ClaimChallengeReward(ChallengeType::Spins);
    EXPECT_EQ(Tokens(), tokens + 111);
    EXPECT_TRUE(Challenges().IsChallengeCompleted(ChallengeType::Spins));
    EXPECT_FALSE(Drive().Sees("challenges-tile/ready"));
}

}  // namespace
}  // namespace velorun
