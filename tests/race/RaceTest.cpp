// How a race starts, runs and ends.

#include "engine/assets/Assets.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "modes/career/ICareerManager.hpp"
#include "race/RaceFixture.hpp"
#include "race/flow/IPositionController.hpp"
#include "race/goals/IRaceGoalsController.hpp"
#include "race/level/IAiOpponentController.hpp"
#include "race/level/OpponentStrength.hpp"
#include "race/pause/IGamePauseManager.hpp"

namespace velorun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RaceTest : public RaceFixture {
protected:
    // Gives only the kinds of the goals, without their numbers, for tests that expect none or one.
    std::vector<RaceGoal> Met() const {
        std::vector<RaceGoal> goals;
        for (const Flag* flag : Get<IRaceGoalsController>().CompletedGoals()) goals.push_back(flag->Goal);
        return goals;
    }

    // Each phase gets a frame of its own, so that the game sees a touch begin before it sees it
    // end. A touch that is pushed without this helper shares the frame of the next call.
    void Finger(int id, TouchPhase phase, float y = 600) {
        Get<Input>().Push(Touch{id, phase, {1000, y}, {}});
        Drive().Frame();
    }

    // A jump has to show within 0.5 s. The 4 s after it bring the car back to the road and keep
    // the taps of one attempt from joining those of the next.
    bool TakesOff() {
        const bool airborne = Drive().WaitFor([&] { return Player().HeightFromGround() > 2; }, 0.5);
        Drive().Wait(4);
        return airborne;
    }
};

TEST_F(RaceTest, OpponentsJumpTheHazardsAndShareTheBottles) {
    Launch("flat seconds=3 bottles=3\nhole\npolice count=2");
    // Launch() empties the field of opponents, so the count has to be set after it and before the
    // race starts.
    Entry().OpponentsData.Count = 3;
    Race();
    EXPECT_EQ(Player().Position, 3) << "two of them start in front";

    // Braking holds the player back against the automatic throttle until all opponents are
    // through. Their finish must not end the game for the player.
    Drive().SetKey(Key::Left, true);
    const auto& opponents = Get<IAiOpponentController>().Cars();
    ASSERT_TRUE(Drive().WaitFor([&] { return std::ranges::all_of(opponents, &Car::IsFinished); }, 40));
    for (const Car* car : opponents) EXPECT_GT(car->NitroTime.Value(), 0);
    EXPECT_FALSE(Game().HasEnded());

    Drive().SetKey(Key::Left, false);
    DriveToTheEnd();
    // All three bottles are still there for the player, although each opponent has used nitro
    // before.
    EXPECT_EQ(Player().NitroBottles.Value(), 3);
    EXPECT_EQ(Get<IPositionController>().PlayerPosition().Value(), 4);
    EXPECT_FALSE(Game().Failed());
}

TEST_F(RaceTest, AHoleOrThePoliceEndTheRaceWithNoGoalMet) {
    for (const std::string hazard : {"hole", "police"}) {
        SCOPED_TRACE(hazard);
        Launch("flat bottles=2\n" + hazard);
        // The bottles lie before the hazard, so the goal's number is reached on the way. A failed
        // race must still not count it as met.
        Entry().Flags = {{RaceGoal::NitroBottles, 1}};
        Race();
        CoastToTheEnd();
        EXPECT_TRUE(Game().Failed());
        EXPECT_THAT(Met(), IsEmpty());
        Drive().Until("retry");
    }
}

TEST_F(RaceTest, ACarThatHitThePoliceCanStillGetAway) {
    Launch("police");
    Race();
    // The car is also slow on the start line, so the distance is needed to tell being stopped by
    // the police from not having left yet.
    ASSERT_TRUE(Drive().WaitFor([&] { return Player().Meters() > 100 && Player().Speed.Value() < 5; }));
    // Sets the car 15 further on and slightly above the road, out of the hold of the police but
    // before the failure is decided.
    Player().Body().SetPose(Player().Body().Position() + Vec2{15, 0.5F}, 0);
    CoastToTheEnd();
    EXPECT_FALSE(Game().Failed());
}

TEST_F(RaceTest, ACarThatIsStuckOffItsWheelsIsPutBackOnThem) {
    Launch("flat seconds=20");
    Race();
    // Turned by 180 degrees and sliding, the car has to come back to its wheels and then drive,
    // which the distance shows.
    Player().Body().SetPose({0, 1.3F}, 180);
    Player().Body().SetVelocity({20, 0});
    EXPECT_TRUE(Drive().WaitFor([&] { return Player().IsGrounded() && Player().Meters() > 5; }, 4)) << "on its roof";

    Race();
    auto& post = Player().GetNode().Parent()->AddChild().Add<BoxCollider>();
    post.Size = {2, 3};
    Player().Body().SetPose({0, 2}, 0);
    // The car starts at height 2, so passing 4 means that it was lifted off the post and did not
    // just slide down from it.
    EXPECT_TRUE(Drive().WaitFor([&] { return Player().Body().Position().y > 4; }, 3)) << "beached";
}

TEST_F(RaceTest, ASpeedCameraStopsOnlyACarThatIsTooFast) {
    Launch("flat seconds=4\ncamera");
    for (const bool braking : {false, true}) {
        Race();
        bool stopped = false;
        Owner watch;
        // The stop is short, so it is caught in each change of speed and kept. The distance leaves
        // out the slow start, which would count as a stop in both runs.
        Player().Speed.Subscribe(watch, [&](float speed) { stopped |= Player().Meters() > 100 && speed < 20; });
        // Coasting reaches the camera at full throttle, while the autopilot slows down for it.
        braking ? DriveToTheEnd() : CoastToTheEnd();
        EXPECT_EQ(stopped, !braking);
        EXPECT_TRUE(Player().IsFinished());
    }
}

TEST_F(RaceTest, ACoinCountsOnceInALevelUnlessAGoalStillNeedsIt) {
    Launch("flat seconds=3 coins=4");
    const auto collect = [&](int goal) {
        Entry().Flags = {{RaceGoal::Coins, goal}};
        Race();
        CoastToTheEnd();
        return Game().CollectedCoinsAmount().Value();
    };
    // Four coins are worth 400. A goal of 500 stays open, so they count again in the next race,
    // where they meet the goal of 400. In the third race nothing needs them any more and they give
    // 0.
    EXPECT_EQ(collect(500), 400);
    EXPECT_EQ(collect(400), 400);
    EXPECT_THAT(Get<ICareerManager>().GetCurrentLevelData()->CollectedCoins,
                ElementsAre("1Coin0", "1Coin1", "1Coin2", "1Coin3"));
    EXPECT_EQ(collect(400), 0);
}

TEST_F(RaceTest, JudgesEachKindOfGoalAtItsThreshold) {
    using enum RaceGoal;
    Launch("flat seconds=3 bottles=2\nspin");
    const auto* camry = &Assets::Shared().Config<CarConfig>("car_configs/Camry");
    const auto* civic = &Assets::Shared().Config<CarConfig>("car_configs/Civic");
    // The lists pair a number that is reached with one that is not: two bottles lie on the track,
    // so 2 is met and 3 is missed. The race is won in the Camry, so the same goal for the Civic
    // fails.
    const std::vector<Flag> met{{FinishTheRace},           {WinTheRace},       {FinishInPosition, 1},
                                {WinWithCar, 0, camry},    {BeatRaceTime, 30}, {NitroBottles, 2},
                                {PerformSpinInOneJump, 1}, {PerformSpin, 1},   {AirTime, 2},
                                {PerfectNitro, 1},         {NitroTime, 1},     {UseRarityCar, 0}};
    const std::vector<Flag> missed{{WinWithCar, 1, civic}, {BeatRaceTime, 5},    {NitroBottles, 3}, {UseRarityCar, 1},
                                   {NitroTime, 9},         {UseCarWithStars, 1}, {Coins, 100}};
    Entry().Flags = met;
    std::ranges::copy(missed, std::back_inserter(Entry().Flags));
    Race();
    DriveToTheEnd();

    std::vector<Flag> judged;
    for (const Flag* flag : Get<IRaceGoalsController>().CompletedGoals()) judged.push_back(*flag);
    // Whole flags are compared, in the order in which the level lists them, so a goal of the right
    // kind with the wrong number would be noticed.
    EXPECT_EQ(judged, met);

    Race();
    DriveToTheEnd();
    EXPECT_THAT(Met(), IsEmpty()) << "what was met before is not judged again";
}

TEST_F(RaceTest, FingersHoldTheThrottleUntilEachHasEnded) {
    Launch("flat seconds=20");
    Get<ISettingsManager>().AutoAcceleration().Set(false);
    Race();
    Finger(1, TouchPhase::Began);
    EXPECT_TRUE(Player().SpeedInput);

    // One begins in the very frame in which the other ends.
    Get<Input>().Push(Touch{2, TouchPhase::Began, {900, 600}, {}});
    // Finger 2 was only pushed, so its beginning and this ending arrive together. The throttle may
    // not drop in between.
    Finger(1, TouchPhase::Ended);
    EXPECT_TRUE(Player().SpeedInput);
    Finger(2, TouchPhase::Cancelled);
    EXPECT_FALSE(Player().SpeedInput);

    Drive().Press("spin");
    EXPECT_FALSE(Player().SpeedInput) << "a button is not the race view";
}

TEST_F(RaceTest, DoubleTapsAndQuickSwipesJump) {
    Launch("flat seconds=20\nflat seconds=20");
    Race();
    // The pause between two taps decides: 0.25 s makes a double tap, 0.4 s leaves two single ones.
    for (const auto& [apart, jumps] : {std::pair{0.25, true}, {0.4, false}}) {
        Finger(1, TouchPhase::Began);
        Finger(1, TouchPhase::Ended);
        Drive().Wait(apart);
        Finger(1, TouchPhase::Began);
        Finger(1, TouchPhase::Ended);
        EXPECT_EQ(TakesOff(), jumps) << apart;
    }
    // A swipe must be both long and quick: 150 in 0.4 s jumps, but 150 in 0.6 s is too slow and 90
    // in 0.1 s too short.
    for (const auto& [length, seconds, jumps] :
         {std::tuple{-150.F, 0.4, true}, {150.F, 0.6, false}, {90.F, 0.1, false}}) {
        Finger(1, TouchPhase::Began);
        Drive().Wait(seconds);
        Finger(1, TouchPhase::Ended, 600 + length);
        EXPECT_EQ(TakesOff(), jumps) << length << " in " << seconds;
    }
}

TEST_F(RaceTest, KeysReachEachKindOfNitroButNotThroughAPause) {
    Launch("flat seconds=20");
    Race();
    const auto inject = [&](float fill, double betweenTaps) {
        // Down ends the nitro of the call before, so that the first Space starts again from
        // Regular.
        Drive().PressKey(Key::Down);
        Player().CollectedNitro.Set(fill);
        Drive().PressKey(Key::Space);
        EXPECT_EQ(Player().InjectedNitroId.Value(), NitroId::Regular);
        Drive().Wait(betweenTaps);
        Drive().PressKey(Key::Space);
        return Player().InjectedNitroId.Value();
    };
    EXPECT_EQ(inject(1, 0), NitroId::Shockwave);
    // The same fill gives either kind: after 0.3 s the falling fill is inside the perfect window,
    // after 1 s it is no longer there.
    EXPECT_EQ(inject(0.6F, 0.3), NitroId::Perfect);
    EXPECT_EQ(inject(0.6F, 1), NitroId::Double);

    Get<Input>().Push(Input::BackgroundEvent{true});
    Drive().Frame();
    ASSERT_TRUE(Get<IGamePauseManager>().IsPaused().Value());
    // The key is pressed while paused and must be forgotten, not saved up for the moment of
    // resuming.
    Drive().PressKey(Key::Up);
    Get<IGamePauseManager>().Resume();
    EXPECT_FALSE(TakesOff());
}

TEST(OpponentStrengthTest, TopSpeedFollowsThePlayersAndTheGapInRank) {
    using enum RaceCondition;
    CarConfig opponent;
    opponent.MaxSpeed = 170;
    CarSpecs player;
    player.Specs[size_t(SpecType::TopSpeed)].Value = 200;

    // The Critical rows fit the player's 200 plus the gap, held between 25 and 100: 13 gives 225,
    // 60 gives 260, 300 gives 300. The Good rows give either 185, halfway between 170 and 200, or
    // the opponent's own 170.
    const std::tuple<GameplayType, RaceCondition, int, float> cases[]{
        {GameplayType::Career, Critical, 13, 225},  {GameplayType::Career, Critical, 60, 260},
        {GameplayType::Career, Critical, 300, 300}, {GameplayType::Tower, Normal, 5, 210},
        {GameplayType::Career, Good, 150, 185},     {GameplayType::Career, Good, 151, 170},
        {GameplayType::Tower, Good, 0, 170},        {GameplayType::Event, Good, 0, 185}};
    for (const auto& [mode, condition, gap, speed] : cases) {
        EXPECT_EQ((OpponentStrength{player, mode, condition, gap}.Speed(opponent)), speed) << gap;
    }
}

}  // namespace
}  // namespace velorun
