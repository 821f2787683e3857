/*
 * Drives cars on the fixture's track in simulated time and checks speed, jumps, gears, nitro,
 * braking and the race clock. A test adds a car, brings it to speed with DriveUpTo, acts on it and
 * lets time pass with Run or RunUntil before it reads the result. Speeds are in km/h, while
 * positions and body velocities are in metres and metres per second.
 */
#include "core/flow/IGameManager.hpp"
#include "engine/physics/WheelJoint.hpp"
#include "platform/rooms/RoomProtocol.hpp"
#include "race/TestTrack.hpp"

namespace velorun {
namespace {

using namespace testing;
using CarDriveTest = TestTrack;

/// The most that any nitro adds to the top speed, in km/h.
constexpr float FastestNitro = 60;
constexpr float KmhPerMetrePerSecond = 3.6F;

// Whole turns drop out, so a car that has spun twice to 720 degrees counts as level, and one at
// 359 is tilted by 1.
float Tilt(const Car& car) {
    return std::abs(std::remainder(car.Body().Rotation(), 360.F));
}

// Expects a car already faster than 75, as that speed must still be there after the landing. The
// 5.5 seconds cover the flight and the time to settle.
void ExpectCleanJump(Car& car) {
    const int spinsBefore = car.Spins.Value();
    car.SpinJump(550);
    TestTrack::Run(5.5F);
    EXPECT_GT(car.Spins.Value(), spinsBefore);
    EXPECT_LT(Tilt(car), 3);
    EXPECT_NEAR(car.Body().Position().y, Car::RideHeight, 0.15F);
    EXPECT_GT(car.Speed.Value(), 75);
}

TEST_F(CarDriveTest, EveryCarReachesItsTopSpeedAndLandsItsJumps) {
    for (const CarId id : EnumValues<CarId>()) {
        for (const bool maxed : {false, true}) {
            SCOPED_TRACE(std::string(EnumName(id)) + (maxed ? ", maxed" : ", stock"));
            const CarSpecs::Spec topSpeed = Choose(id).TopSpeed();
            // Set before the car is added, so that the car is built with the maxed values.
            Get<IGameManager>().UseMaxedCar = maxed;
            Car& car = AddCar();
            EXPECT_FLOAT_EQ(car.TopSpeed(), maxed ? topSpeed.MaxPro : topSpeed.Value);
            // In a two-player race the relay takes a car no further from one move to the next than at twice that.
            const float fastest = car.TopSpeed() + FastestNitro + car.Config().AdditionalAirSpeed;
            // For a top speed of 200 without an air bonus this is 2 * 260 / 3.6, about 144 metres
            // a second. The relay's limit per pose, times the poses in a second, must be above it,
            // or honest moves would be cut short.
            EXPECT_LT(2 * fastest / KmhPerMetrePerSecond, RoomProtocol::MaxStep * PosesPerSecond);

            ASSERT_TRUE(DriveUpTo(car, 80));
            ExpectCleanJump(car);
            // The last few km/h are gained slowly, so this waits for 98% and the next two seconds
            // bring the rest.
            ASSERT_TRUE(DriveUpTo(car, car.TopSpeed() * 0.98F));
            Run(2);
            EXPECT_NEAR(car.Speed.Value(), car.TopSpeed(), car.TopSpeed() * 0.02F);
            ExpectCleanJump(car);
            // The next round's car starts on an empty track.
            car.GetNode().Destroy();
        }
    }
}

TEST_F(CarDriveTest, AJumpIsClampedIgnoredInTheAirAndRecordedOnce) {
    Rate(250, 60, 100, 30);
    const auto airTimeOf = [this](float force) {
        Car& car = AddCar();
        DriveUpTo(car, 240);
        car.SpinJump(force);
        Run(0.5F);
        // The car is still in the air, so this call must do nothing: the history below holds one
        // landing, counted once.
        car.SpinJump(force);
        RunUntil([&] { return car.IsGrounded(); });
        const float airTime = car.AirTime.Value();
        Run(2);
        EXPECT_THAT(car.SpinsHistory.Value(), ElementsAre(Pair(car.Spins.Value(), 1)));
        EXPECT_GE(car.Spins.Value(), 2);
        return airTime;
    };
    const float weakest = airTimeOf(550);
    const float strongest = airTimeOf(850);
    // The two limits must differ clearly, or the clamping checks below would pass for any force.
    EXPECT_GT(strongest, weakest + 0.2F);
    // A force of 100 flies like 550, and 2000 like 850, so forces are held between those two.
    EXPECT_NEAR(airTimeOf(100), weakest, 0.05F);
    EXPECT_NEAR(airTimeOf(2000), strongest, 0.05F);
}

TEST_F(CarDriveTest, ItIsHeldUntilTheStartAndTimedUntilTheFinish) {
    Running.Set(false);
    Node& finish = Track->AddChild();
    finish.Tag = "Finish";
    finish.Position = {50, 0.5F};
    finish.Add<BoxCollider>().IsTrigger = true;
    Car& car = AddCar();
    int triggers = 0;
    car.TriggerEntered.Subscribe(*Track, [&] { ++triggers; });
    car.SpeedInput = true;
    // Neither throttle nor jump may move the car before the start, and its race clock stays at 0.
    car.SpinJump(550);
    Run(2);
    EXPECT_NEAR(car.Body().Position().x, 0, 0.05F);
    EXPECT_EQ(car.RacingTime, 0);
    EXPECT_EQ(car.Body().Mass(), 1000);
    EXPECT_EQ(car.Config().Weight, 1000);

    Running.Set(true);
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return car.IsFinished(); }));
    const double raced = Time::Now() - start;
    // A further second after the finish: had the clock gone on, RacingTime would be about 1000 ms
    // too long.
    Run(1);
    EXPECT_NEAR(car.RacingTime, raced * 1000, 25);
    EXPECT_EQ(triggers, 1);

    // At the end it comes to rest as it freezes, rather than stopping dead.
    DriveUpTo(car, 150);
    Running.Set(false);
    car.Stop();
    // Just short of a second the car is slower than 1 metre a second but not yet frozen; 0.1
    // seconds later its body is Static.
    Run(0.98F);
    EXPECT_LT(std::abs(car.Body().Velocity().x), 1);
    Run(0.1F);
    EXPECT_EQ(car.Body().Type(), BodyType::Static);
    const int meters = car.Meters();
    // On a frozen car this must be harmless and leave the distance as it was.
    car.MakeSpeed0();
    Run(1);
    EXPECT_EQ(car.Meters(), meters);
}

TEST_F(CarDriveTest, GearsFollowTheSpeedButOnlyDropOffTheThrottle) {
    Car& car = AddCar();
    DriveUpTo(car, 130);
    EXPECT_EQ(car.GearMinSpeed(), 120);
    // The speed collapses while the throttle is still held, so the gear for 120 to 200 stays in.
    car.MakeSpeed0();
    Run(0.1F);
    EXPECT_LT(car.Speed.Value(), 5);
    EXPECT_EQ(car.GearMaxSpeed(), 200);

    DriveUpTo(car, 200);
    // Off the throttle the gears may drop, and braking to a standstill ends in the one that
    // reaches 60.
    car.SpeedInput = false;
    car.Brake(true);
    EXPECT_TRUE(RunUntil([&] { return car.Speed.Value() < 1; }, 3));
    EXPECT_EQ(car.GearMaxSpeed(), 60);
}

TEST_F(CarDriveTest, NitroRaisesTheTopSpeedUntilTheTankIsDry) {
    Car& car = AddCar();
    DriveUpTo(car, 200);
    car.AddNitro(30);
    car.UseNitro();
    Run(3);
    // The nitro adds 20 to the usual 200. A tank of 30 burns 8 a second and lasts 3.75 seconds:
    // still burning at 3, dry well before 6.
    EXPECT_NEAR(car.Speed.Value(), 220, 2);
    Run(3);
    EXPECT_EQ(car.InjectedNitroId.Value(), NitroId::None);
    EXPECT_NEAR(car.NitroTime.Value(), 30 / 8.F, 0.05F);
    EXPECT_NEAR(car.Speed.Value(), 200, 2);
}

TEST_F(CarDriveTest, ACarOnItsRoofIsPutBackOnItsWheels) {
    Car& car = AddCar();
    car.Body().SetPose({0, 2}, 180);
    Run(3);
    EXPECT_LT(Tilt(car), 3);
    EXPECT_TRUE(DriveUpTo(car, 100));
}

TEST_F(CarDriveTest, ThrottleBrakeAndCoastingSetTheDrivenWheelsAndTheDrag) {
    Config.Traction = CarConfig::TractionType::Rear;
    Car& car = AddCar();
    const auto& rear = *car.GetNode().Find("rear-wheel")->Get<WheelJoint>();
    const auto& front = *car.GetNode().Find("front-wheel")->Get<WheelJoint>();
    DriveUpTo(car, 100);
    ASSERT_TRUE(rear.Motor());
    const float torque = rear.Motor()->MaxTorque;
    // Negative is clockwise, which rolls the car towards positive x.
    EXPECT_LT(rear.Motor()->Speed, 0);
    EXPECT_FALSE(front.Motor());
    EXPECT_EQ(car.Body().Drag(), 0);

    car.SpeedInput = false;
    car.Brake(true);
    Run(0.1F);
    // Braking holds the driven wheel with a motor at speed 0 and the same torque, while coasting
    // below has no motor at all.
    EXPECT_EQ(rear.Motor(), (WheelMotor{0, torque}));
    EXPECT_FALSE(front.Motor());
    EXPECT_EQ(car.Body().Drag(), 1.5F);

    car.Brake(false);
    Run(0.1F);
    EXPECT_FALSE(rear.Motor() || front.Motor());
    EXPECT_EQ(car.Body().Drag(), 0.2F);
    car.SpinJump(550);
    Run(0.5F);
    // The coasting drag of 0.2 applies on the ground and is lifted in the air.
    EXPECT_EQ(car.Body().Drag(), 0);
    Run(5);

    // On its roof at speed a car slides on, braked, and is only put right once it has all but stopped.
    DriveUpTo(car, 120);
    car.SpeedInput = false;
    car.Body().SetPose(car.Body().Position() + Vec2{0, 1.5F}, 180);
    Run(0.5F);
    EXPECT_EQ(car.Body().Drag(), 1.5F);
    EXPECT_GT(car.Speed.Value(), 10);
    EXPECT_GT(Tilt(car), 170);
    Run(2.5F);
    EXPECT_LT(Tilt(car), 3);
}

TEST_F(CarDriveTest, InTheAirTheSpeedIsHeldToTheTopSpeedWithTheAirAndNitroBonuses) {
    Config.AdditionalAirSpeed = 15.9F;
    Car& car = AddCar();
    const auto fastestInTheAir = [&] {
        car.SpinJump(850);
        // Gives the car time to leave the ground; otherwise the loop below could end before it
        // began.
        Run(0.1F);
        float fastest = 0;
        while (!car.IsGrounded()) {
            // One physics step at a time, so the peak is not missed.
            Run(Clock::StepSeconds);
            fastest = std::max(fastest, car.Speed.Value());
        }
        Run(3);
        return fastest;
    };
    DriveUpTo(car, 199);
    // The limit is 200 + 15.9 = 215.9; with the nitro's 20 it becomes 235.9.
    EXPECT_THAT(fastestInTheAir(), AllOf(Gt(210), Le(216)));

    car.AddNitro(30);
    car.UseNitro();
    Run(1);
    EXPECT_THAT(fastestInTheAir(), AllOf(Gt(230), Le(236)));

    // A fall without a jump is air time, but no stunt.
    car.Body().SetPose(car.Body().Position() + Vec2{0, 6}, 0);
    const float airTime = car.AirTime.Value();
    const auto history = car.SpinsHistory.Value();
    Run(3);
    EXPECT_GT(car.AirTime.Value(), airTime + 0.5F);
    EXPECT_EQ(car.SpinsHistory.Value(), history);
}

TEST_F(CarDriveTest, AnOpponentDrivesAtItsOwnPaceThroughOtherCars) {
    Car& parked = AddCar();
    parked.Body().SetPose({40, Car::RideHeight}, 0);
    Car& opponent = AddCar([](Car& car) { car.InitPlayerData({.Name = "Rival"}); });
    opponent.SpeedInput = true;
    Run(8);
    EXPECT_NEAR(opponent.Speed.Value(), 150, 3);
    // The defaults of an opponent whose record gives just a name: a pace of 150 and a tank of 10.
    EXPECT_EQ(opponent.NitroCapacity(), 10);
    // The opponent has long passed 40, and the parked car has not been pushed.
    EXPECT_NEAR(parked.Body().Position().x, 40, 0.1F);
}

TEST_F(CarDriveTest, AReplicaStaysWhereItIsPutAndRollsItsWheels) {
    Car& replica = Car::Create(Config, *Track);
    replica.MakeReplica("Friend");
    // Moved by hand one metre a step, from 0 to 49. Physics must neither pull it down from 6 nor
    // carry it on, yet the wheels turn with the distance, here more than two full turns.
    for (int step = 0; step < 50; ++step) {
        replica.GetNode().Position = {static_cast<float>(step), 6};
        Run(Clock::StepSeconds);
    }
    EXPECT_EQ(replica.Body().Position(), (Vec2{49, 6}));
    EXPECT_LT(replica.GetNode().Find("front-wheel")->Rotation, -720);
}

}  // namespace
}  // namespace velorun
