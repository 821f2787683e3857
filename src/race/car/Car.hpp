#pragma once

#include "core/config/CarConfig.hpp"
#include "core/config/PlayerData.hpp"
#include "engine/templates/Template.hpp"
#include "garage/CarSpecs.hpp"
#include "race/car/CarState.hpp"

namespace velorun {

class AudioClip;
class CarEngineSound;
class CarLook;
class CarMechanics;
class CarPainter;
class Chassis;
class Collider;
class ExhaustNitro;
class IAudioManager;
class ICarWorkshop;
class IRaceContext;
class Nitro;
class RigidBody;

/// A paintable part that a car has. A colour of all zeros leaves it as it was drawn.
struct CarPart {
    CarPartId Id{};
    velorun::Color Color;
};

/// The player's car, an opponent, the replica of another player's car or, outside a race, a show car.
///
/// Say who drives it (`IsPlayer`, `InitPlayerData`, `MakeReplica`) in the frame that creates it. Its specs, parts and
/// painter are there from its first frame; until then, and on a show car, the controls do nothing.
class Car final : public Component, public CarState {
public:
    /// The node lies midway between the axles, this far above the bottom of the tyres.
    static constexpr float RideHeight = 0.47F;

    /// Builds the configuration's template around that car's drawing.
    static Car& Create(const CarConfig& config, Node& parent);

    Car();
    ~Car() override;

    /// Once for the whole car, however many of its colliders touch.
    ReactiveCommand<Handle<Collider>> TriggerEntered;
    ReactiveCommand<Handle<Collider>> CollisionEntered;

    /// Also set on show cars that wear the player's paint.
    bool IsPlayer = false;
    /// The other player's replica; computer-driven opponents are not.
    bool IsOpponent = false;
    /// The race was lost in a hole or to the police.
    bool Failed = false;
    /// The place in the race, 1 leading.
    int Position = 0;
    /// In milliseconds, up to the finish line.
    double RacingTime = 0;

    std::string DriverName;
    CarSpecs Specs;
    std::vector<CarPart> Parts;
    CarPainter* Painter = nullptr;

    void InitPlayerData(PlayerData opponent) { _playerData = std::move(opponent); }
    /// Leaves moving the car to whoever places its node, and shows `name` above it.
    void MakeReplica(std::string_view name);

    /// Goes there now and, a few frames later, down to the road.
    void PlaceOnPoint(Vec2 point);
    /// The race is over for this car: its engine fades, and it comes to rest and freezes a second later.
    void Stop();
    void MakeSpeed0();

    void Brake(bool braking);
    /// A jump with a backward turn, if a wheel is on the ground. `force` counts from 550 to 850.
    void SpinJump(float force);
    void SpinJumpBySwipe(float delta);
    /// A tap on the nitro button.
    void UseNitro();
    /// A bottle, in the units of `NitroCapacity`.
    void AddNitro(float amount);

    /// Cars of a higher order are drawn in front.
    void SetSortingOrder(int order);
    void EnableHeadLight(bool on);
    void SetHeadLightColor(Color color);
    /// Null when the car lacks it.
    CarPart* FindPart(CarPartId id);

    /// The car's own copy.
    const CarConfig& Config() const { return _config; }
    bool IsGame() const;
    bool IsFinished() const { return _isFinished; }
    int Meters() const;

    /// Speeds are in km/h.
    float TopSpeed() const;
    float GearMinSpeed() const;
    float GearMaxSpeed() const;
    bool IsShifting() const;
    float NitroCapacity() const;

    bool IsGrounded() const;
    float HeightFromGround() const;
    RigidBody& Body() const;
    /// The upright rectangle around the body, as simulated.
    Rect BodyBounds() const;

private:
    void Read(const Attributes& attributes) override;
    void Setup() override;
    void Prepare() override;
    void Update() override;
    /// A show car stands still, and so does a racing car while the race is paused.
    bool NeedsFrames() const override;
    void PhysicsStep() override;

    void PrepareForRace();
    void EnterTrigger(const Handle<Collider>& trigger);
    void SlowToRest();

    Child<Chassis> _chassis;
    Child<CarLook> _look;
    Child<Nitro> _nitro;
    Child<ExhaustNitro> _exhaustNitro;
    Inject<IRaceContext> _race;
    Inject<ICarWorkshop> _workshop;
    Inject<IAudioManager> _audio;

    CarConfig _config;
    std::optional<PlayerData> _playerData;
    float _gearShiftingDuration = 0.2F;
    std::unique_ptr<CarMechanics> _mechanics;
    CarEngineSound* _engineSound = nullptr;
    std::shared_ptr<const AudioClip> _jumpClip;
    Subscription _thaw;
    std::optional<float> _secondsToRest;
    bool _isFinished = false;
};

}  // namespace velorun
