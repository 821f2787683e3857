/*
 * Feeds PoseBuffer the poses of an evenly moving sender, then checks that playback in fixed steps
 * stays even, a little behind the sender. Since position grows by Speed each second, x divided by
 * Speed tells which moment is being shown.
 */
#include <random>

#include <gtest/gtest.h>

#include "platform/rooms/PoseBuffer.hpp"

namespace velorun {
namespace {

constexpr float Speed = 100;
constexpr float Step = 0.02F;

// One Step moves this by 2 units and turns it by 10 degrees; the angle wraps at 180.
Pose At(double time) {
    return {{static_cast<float>(time) * Speed, 0}, std::remainder(static_cast<float>(time) * 500, 360.0F)};
}

TEST(PoseBuffer, MotionStaysEvenThroughJitterLossAndTheAngleWrapping) {
    // The two clocks share no zero, so the buffer cannot compare a sent time with its own
    // directly.
    constexpr double SendersClockAhead = 1000;
    std::mt19937 random(1);
    std::multimap<double, double> sentByArrival;
    // Sending goes on a second longer than playback, so the map below does not run empty.
    for (double time = 0; time < 21; time += 1.0 / PosesPerSecond) {
        // One pose in ten is lost; the others arrive 100 to 149 ms late.
        if (random() % 10 != 0) sentByArrival.emplace(time + 0.1 + 0.001 * double(random() % 50), time);
    }

    PoseBuffer buffer;
    Pose last;
    for (double now = 0; now < 20; now += Step) {
        while (sentByArrival.begin()->first <= now) {
            const double sent = sentByArrival.extract(sentByArrival.begin()).mapped();
            buffer.Add(sent + SendersClockAhead, At(sent));
        }
        const Pose pose = buffer.Advance(Step).value_or(Pose());
        // The first second is left for playback to settle.
        if (now > 1) {
            ASSERT_NEAR((pose.Position.x - last.Position.x) / Step, Speed, Speed * 0.1) << now;
            ASSERT_NEAR(std::remainder(pose.Angle - last.Angle, 360.0F), 10, 1) << now;
            ASSERT_NEAR(now - pose.Position.x / Speed, 0.22, 0.06) << now;
        }
        last = pose;
    }
}

TEST(PoseBuffer, GoesOnBrieflyThroughSilenceThenHoldsAndCatchesUp) {
    PoseBuffer buffer;
    EXPECT_FALSE(buffer.Advance(Step));
    buffer.Add(0, At(0));
    buffer.Add(0.04, At(0.04));
    // A second pose for the same moment must be ignored: At(9) would pull x towards 900.
    buffer.Add(0.04, At(9));
    // Three seconds of silence, far past what the buffer extrapolates.
    for (int step = 0; step < 150; ++step) buffer.Advance(Step);
    EXPECT_NEAR(buffer.Advance(Step)->Position.x, (0.04 + PoseBuffer::MaxExtrapolation) * Speed, 0.01);

    buffer.Add(3, At(3));
    // Playback does not crawl through the gap: it resumes Delay behind the new pose, plus the one
    // step taken.
    EXPECT_NEAR(buffer.Advance(Step)->Position.x, (3 + Step - PoseBuffer::Delay) * Speed, 0.01);
}

}  // namespace
}  // namespace velorun
