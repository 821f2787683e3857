/*
 * Drives timers, intervals, routines and tweens by hand-fed frames and checks what fired, mostly
 * as letters appended to a log whose order is the result. The counts fit 60 frames a second, so
 * Frames(60) is one second of real time, and of game time at scale 1. Callbacks and routines hang
 * on an Owner or a Node and end with it. The date cases at the end need no engine.
 */
#include <limits>

#include "engine/time/DateTime.hpp"
#include "engine/time/Routine.hpp"
#include "engine/tween/Tween.hpp"
#include "support/EngineTest.hpp"

namespace velorun {

namespace {

using TimeTest = EngineTest;

// The game timer gains nothing during the 159 paused frames, so it needs a whole second after the
// scale returns.
TEST_F(TimeTest, APauseHoldsGameTimersButNotRealOnes) {
    Owner owner;
    std::string fired;
    SecondsTimer(owner, 1, [&] { fired += 'g'; });
    SecondsTimerNoTimeScale(owner, 1, [&] { fired += 'r'; });
    Time::SetScale(0);
    Frames(59);
    EXPECT_EQ(fired, "");
    Frames(100);
    EXPECT_EQ(fired, "r");
    Time::SetScale(1);
    Frames(60);
    EXPECT_EQ(fired, "rg");
}

TEST_F(TimeTest, AnIntervalMakesUpForALongFrame) {
    Owner owner;
    int ticks = 0;
    Interval(
        owner, 1, [&] { ++ticks; }, TimeBase::Real);
    // One frame of 3600.5 seconds owes 3600 ticks. The half second left over must be kept, as the
    // next 30 frames complete tick 3601 with it.
    Engine::Current().RunFrame(3600.5);
    Frames(30);
    EXPECT_EQ(ticks, 3601);
}

Routine Inner(std::string& log) {
    co_await Seconds(0.5F);
    log += 'b';
}

// Resetting the owner ends the routine at its next co_await, not at once: 'c' is still logged, but
// the wait after it does not return although its condition is true. Both parameters are
// references, so the caller's variables must outlive the routine.
Routine Outer(std::string& log, std::unique_ptr<Owner>& owner) {
    log += 'a';
    co_await Inner(log);
    owner.reset();
    log += 'c';
    co_await Until([] { return true; });
    log += "after its owner's end";
}

TEST_F(TimeTest, AnOwnerMayEndInsideItsOwnRoutineTimerOrTween) {
    std::string log;
    auto routine = std::make_unique<Owner>();
    auto timer = std::make_unique<Owner>();
    auto tween = std::make_unique<Owner>();
    StartRoutine(*routine, Outer(log, routine));
    EXPECT_EQ(log, "a");
    // The callback goes on using its captures after it has destroyed its own owner, so a running
    // callback must stay alive until it returns.
    Interval(*timer, 1, [&] { timer.reset(), log += 'd'; });
    // The completion belongs to Root(), which lives on. Its silence therefore proves that the
    // tween itself ended with its owner.
    Tween(*tween, 0, [&](float) { tween.reset(), log += 'e'; }).SetDelay(2).OnComplete(Root(), [&] {
        log += "completed";
    });
    Frames(300);
    EXPECT_EQ(log, "abcde");
}

TEST_F(TimeTest, TweensLoopYoyoAndAreKilledByTarget) {
    Node& node = Root().AddChild();
    int completed = 0;
    TweenMoveX(node, 60, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete(node, [&] { ++completed; });
    TweenShake(node, {0, 9}, 1);
    Frames(75);
    // After 1.25 seconds the second loop is a quarter of the way back from 60, hence 45. The shake
    // ended at one second and put y back to rest.
    EXPECT_NEAR(node.Position.x, 45, 0.01);
    EXPECT_NEAR(node.Position.y, 0, 0.001);
    Frames(45);
    EXPECT_EQ(node.Position.x, 0);
    EXPECT_EQ(completed, 1);

    // 600 units at 60 a second take ten seconds. The kill after one second leaves x at 60, and 15
    // more seconds would show a late completion as 11. The timer on the same node is no tween and
    // still fires.
    TweenMoveAtSpeed(node, {600, 0}, 60).SetEase(Ease::Linear).OnComplete(node, [&] { ++completed; });
    SecondsTimer(node, 2, [&] { completed = 10; });
    Frames(60);
    KillTweens(node);
    Frames(900);
    EXPECT_NEAR(node.Position.x, 60, 0.01);
    EXPECT_EQ(completed, 10);
}

Routine Waits(std::string& log) {
    co_await Seconds(1.5F);
    log += 'r';
    co_await NextFrameWithin(10);
    log += 'n';
}

TEST_F(TimeTest, AStillEngineSleepsUntilTheFirstThingDueAndTheSleepCounts) {
    Engine& engine = Engine::Current();
    // Sleeps as long as the engine asks and then runs a frame of no length, so whatever fires was
    // paid for by the rest.
    const auto sleep = [&] {
        const double seconds = engine.SecondsToNextFrame();
        engine.Rest(seconds);
        engine.RunFrame(0);
        return seconds;
    };
    constexpr double Never = std::numeric_limits<double>::infinity();
    Frames();
    EXPECT_EQ(engine.SecondsToNextFrame(), Never);

    Owner owner;
    std::string log;
    // A Poll does not keep the loop awake, unlike the EveryFrame at the end, which brings the wait
    // down to 0.
    Poll(
        owner, [] {}, Phase::Frame);
    SecondsTimer(owner, 4, [&] { log += 't'; });
    SecondsTimerNoTimeScale(owner, 5, [&] { log += 'u'; });
    Tween(owner, 0.5F, [&](float) { log += 'w'; }).SetDelay(2);
    StartRoutine(owner, Waits(log));
    EXPECT_NEAR(sleep(), 1.5, 1e-4);
    EXPECT_EQ(log, "r");
    EXPECT_NEAR(sleep(), 0.5, 1e-4);  // The routine counts its own time, and the tween's delay is the sooner.
    EXPECT_EQ(log, "rwn");
    EXPECT_EQ(engine.SecondsToNextFrame(), 0);  // A moving tween needs every frame.
    Frames(30);
    log.clear();

    // In a pause only the real timer is due. A frame that moves nothing may come before it, and sleeps on.
    Time::SetScale(0);
    EXPECT_NEAR(engine.SecondsToNextFrame(), 2.5, 0.02);
    engine.Rest(1);
    engine.RunFrame(0);
    EXPECT_NEAR(sleep(), 1.5, 0.02);
    EXPECT_EQ(log, "u");
    EXPECT_EQ(engine.SecondsToNextFrame(), Never);
    Time::SetScale(1);
    // The game timer had used 2.5 of its 4 seconds before the pause, and the pause took none of
    // the remaining 1.5.
    EXPECT_NEAR(sleep(), 1.5, 0.02);
    EXPECT_EQ(log, "ut");
    EXPECT_EQ(engine.SecondsToNextFrame(), Never);

    EveryFrame(owner, [] {});
    EXPECT_EQ(engine.SecondsToNextFrame(), 0);
}

TEST(DateTimeTest, ReadsWhatItWritesAndNothingElse) {
    const DateTime moment(2027, 1, 4, 12, 30, 5);
    EXPECT_EQ(moment.ToString(), "01/04/2027 12:30:05");
    EXPECT_EQ(moment.ToHttp(), "Mon, 04 Jan 2027 12:30:05 GMT");
    EXPECT_EQ(DateTime::ParseHttp(moment.ToHttp()), moment);
    EXPECT_EQ(DateTime::ParseIso("2027-01-04"), moment.Date());
    EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00"), DateTime());
    EXPECT_EQ(moment.AddDays(1e30).Year(), 9999);
    for (const char* bad : {"", "01/04/2027", "02/31/2027 00:00:00", "01/04/2027 12:30:05 PM", "soon"}) {
        EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
    }
}

}  // namespace

}  // namespace velorun
