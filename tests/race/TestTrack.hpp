/*
 * Puts a flat road into the started game and itself plays the race and the workshop for the cars
 * on it. SetUp binds the fixture in a container that belongs to the track node, so cars created
 * below that node read their race state and figures from its members. A test sets the figures
 * first, then adds a car, and moves time on in fixed steps.
 */
#pragma once

#include <map>

#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/scene/SceneManager.hpp"
#include "garage/ICarWorkshop.hpp"
#include "garage/IGarageManager.hpp"
#include "race/car/Car.hpp"
#include "race/car/IRaceContext.hpp"
#include "support/GameTest.hpp"

namespace velorun {

/// A long flat road inside the running game, where a test plays the race and chooses the car's figures.
class TestTrack : public GameTest, public IRaceContext, public ICarWorkshop {
public:
    static void Run(float seconds) {
        // Rounds to whole steps, so the number of frames does not depend on float error.
        for (long step = 0; step < std::lround(seconds / Clock::StepSeconds); ++step) {
            Engine::Current().RunFrame(Clock::StepSeconds);
        }
    }

protected:
    TestTrack() {
        Config.Weight = 1800;
        Config.Gears = {{1, 60}, {2, 120}, {3, 200}};
        Config.NitroConfig = &_nitro;
        Config.CarEngineSoundReference = "EngineV8";
        Rate(200, 60, 40, 30);
    }

    void SetUp() override {
        Start();
        _services.emplace(&Engine::Current().Services());
        _services->BindInstance<IRaceContext>(*this);
        _services->BindInstance<ICarWorkshop>(*this);
        Track = Engine::Current().Scenes().Root().AddChild();
        Track->SetServices(*_services);

        Node& road = Track->AddChild();
        road.Layer = "Ground";
        auto& points = road.Add<ChainCollider>().Points;
        for (float x = -100; x < 9000; x += 50) points.push_back({x, 0});
    }

    // The nodes use the container and the configuration held here, so they are destroyed before
    // those members go. Track is empty if SetUp did not get that far.
    ~TestTrack() override {
        if (Track) Track->Destroy();
    }

    void Rate(float topSpeed, float acceleration, float handling, float nitro) {
        // The values are stored by position, so their order has to match SpecType.
        for (size_t i = 0; const float value : {topSpeed, acceleration, handling, nitro}) {
            _specs.Specs[i++] = {.Value = value, .MaxPro = value + 25};
        }
    }

    /// Takes the configuration and the figures of one of the game's cars.
    const CarSpecs& Choose(CarId id) {
        Config = Get<IGarageManager>().GetConfig(id);
        // Get asks the game's own workshop. This fixture is bound only below the track, so it does
        // not answer itself here.
        return _specs = Get<ICarWorkshop>().GetCarSpecs(id);
    }

    /// Gives the car once it stands on the road.
    Car& AddCar(const std::function<void(Car&)>& seat = [](Car& car) { car.IsPlayer = true; }) {
        Car& car = Car::Create(Config, *Track);
        seat(car);
        car.PlaceOnPoint({0, 1});
        // The car is placed 1 above the road and needs this time to drop and settle.
        Run(0.5F);
        return car;
    }

    static bool RunUntil(const std::function<bool()>& done, float limit = 60) {
        for (; limit > 0 && !done(); limit -= Clock::StepSeconds) Run(Clock::StepSeconds);
        // Asks once more, so a condition met in the last step still counts. It must therefore bear
        // being called again.
        return done();
    }

    static bool DriveUpTo(Car& car, float kmh) {
        // The throttle stays on after the call.
        car.SpeedInput = true;
        return RunUntil([&] { return car.Speed.Value() >= kmh; });
    }

    CarConfig Config;
    Handle<Node> Track;
    ReactiveProperty<bool> Running{true};
    ReactiveProperty<bool> Paused;
    std::map<CarPartId, Color> Paint;

private:
    const ReactiveProperty<bool>& Started() const override { return Running; }
    const ReactiveProperty<bool>& IsPaused() const override { return Paused; }
    float OpponentSpeed(CarId) override { return 150; }
    float OpponentAcceleration(CarId) override { return 50; }
    float OpponentNitro(CarId) override { return 10; }
    CarSpecs GetCarSpecs(CarId) const override { return _specs; }
    Color GetColor(CarId, CarPartId part) const override { return Paint.contains(part) ? Paint.at(part) : Color(); }

    NitroConfig _nitro{30,
                       {{NitroId::Regular, 20, 4000, 8},
                        {NitroId::Perfect, 35, 6500, 7},
                        {NitroId::Double, 40, 8000, 14},
                        {NitroId::Shockwave, 60, 12000, 12}}};
    CarSpecs _specs;
    // Filled in SetUp, as the game's services exist only once it has started.
    std::optional<Container> _services;
};

}  // namespace velorun
