/*
 * Plays a tank by hand with bottles, drains and taps, and reads the outcome from the reactive
 * state of the car it was given. No race runs here, so the fill changes only by the amounts that a
 * test passes in.
 */
#include <gmock/gmock.h>

#include "core/config/CarId.hpp"
#include "race/car/NitroTank.hpp"

namespace velorun {
namespace {

TEST(NitroTankTest, TheMomentOfTheSecondTapDecidesTheKind) {
    // Shockwave goes by units drained from a full tank, not by share: 30 down to 0.96 and 15 down
    // to 0.92 both lose 1.2 units, while 30 down to 0.92 loses 2.4 and is Perfect.
    const struct {
        float capacity, firstTap, secondTap;
        NitroId kind;
    } cases[] = {
        {30, 1, 0.96F, NitroId::Shockwave},  {30, 1, 0.92F, NitroId::Perfect},    {15, 1, 0.92F, NitroId::Shockwave},
        {30, 0.99F, 0.96F, NitroId::Double}, {30, 0.6F, 0.5F, NitroId::Perfect},  {30, 0.6F, 0.58F, NitroId::Double},
        {30, 0.6F, 0.3F, NitroId::Double},   {30, 0.1F, 0.01F, NitroId::Perfect},
    };
    for (const auto& [capacity, firstTap, secondTap, kind] : cases) {
        SCOPED_TRACE(testing::Message() << capacity << ": " << firstTap << " then " << secondTap);
        CarState car;
        NitroTank tank(car, capacity);
        tank.AddBottle(firstTap * capacity);
        tank.Tap();
        tank.Drain((firstTap - secondTap) * capacity);
        tank.Tap();
        // A third tap at the same fill must keep the kind.
        tank.Tap();
        EXPECT_EQ(car.InjectedNitroId.Value(), kind);
        EXPECT_EQ(car.PerfectNitros.Value(), kind == NitroId::Perfect ? 2 : 0);
        EXPECT_EQ(car.Shockwaves.Value(), kind == NitroId::Shockwave ? 2 : 0);
    }
}

TEST(NitroTankTest, ThePointerFollowsTheFillAndMovesWithABottle) {
    CarState car;
    NitroTank tank(car, 100);
    const auto expectPointer = [&](float start, float end) {
        tank.UpdatePointer();
        const NitroWindow pointer = car.PerfectNitroPointer.Value().value_or(NitroWindow{});
        EXPECT_NEAR(pointer.Start, start, 1e-5);
        EXPECT_NEAR(pointer.End, end, 1e-5);
    };
    tank.Tap();
    EXPECT_EQ(car.InjectedNitroId.Value(), NitroId::None);

    tank.AddBottle(60);
    tank.Tap();
    expectPointer(0.55F, 0.4F);
    tank.Drain(15);
    expectPointer(0.488F, 0.4F);
    tank.AddBottle(500);
    expectPointer(0.95F, 0.8F);
    // The 500 only filled the tank to 100, so 21 less leaves 0.79, below the window's end at 0.8,
    // and the pointer goes.
    tank.Drain(21);
    expectPointer(0, 0);
    EXPECT_EQ(car.NitroBottles.Value(), 2);
}

}  // namespace
}  // namespace velorun
