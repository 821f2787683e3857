/*
 * Builds a car from its template and carries it through a race, leaving the driving to
 * CarMechanics and the drawing to CarLook. Create fits the parts to the car's shape before it
 * finishes the template; Prepare then adds specs, mechanics, colours and painter. Without a race
 * context there are no mechanics, which is why the controls and getters test for them. In a
 * physics step a replica just rolls its wheels, while other racing cars step their mechanics,
 * refresh the nitro effect and, after Stop, slow down.
 */
#include "race/car/Car.hpp"

#include "core/audio/IAudioManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/templates/TemplateBuilder.hpp"
#include "garage/ICarWorkshop.hpp"
#include "race/car/CarDressing.hpp"
#include "race/car/CarEngineSound.hpp"
#include "race/car/CarLook.hpp"
#include "race/car/CarMechanics.hpp"
#include "race/car/CarPainter.hpp"
#include "race/car/CarShape.hpp"
#include "race/car/Chassis.hpp"
#include "race/car/ExhaustNitro.hpp"
#include "race/car/IRaceContext.hpp"
#include "race/car/Nitro.hpp"
#include "race/track/NitroFuel.hpp"

namespace velorun {
namespace {

const ComponentType<Car> CarType;

constexpr int FramesToSettle = 5;
constexpr float SecondsToStop = 1;
constexpr float JumpForcePerSwipe = 3;
constexpr float JumpVolume = 0.5F;

CarMechanics::Rating PlayerRating(const CarSpecs& specs) {
    return {{specs.TopSpeed().Value, specs.Acceleration().Value, specs.Acceleration().Value},
            specs.Handling().Value,
            specs.Nitro().Value};
}

// Speed, acceleration and nitro come from the race; just the handling is read from the car's own
// specs.
CarMechanics::Rating OpponentRating(const CarSpecs& specs, CarId id, IRaceContext& race) {
    return {{race.OpponentSpeed(id), race.OpponentAcceleration(id), race.OpponentAcceleration(id)},
            specs.Handling().Value,
            race.OpponentNitro(id)};
}

}  // namespace

Car& Car::Create(const CarConfig& config, Node& parent) {
    const CarShape shape(config.Id);
    TemplateBuilder builder(config.CarTemplateReference, parent, nullptr);
    Car* car = builder.Root().Get<Car>();
    if (!car) {
        // The nodes are already in the scene under the parent, so they are removed before the
        // error leaves.
        builder.Root().Destroy();
        throw ContentError(config.CarTemplateReference, "its root has no Car");
    }
    car->_config = config;
    car->_chassis->Fit(shape);
    car->_look->Fit(shape);
    car->_nitro->Fit(shape);
    builder.Finish();
    return *car;
}

Car::Car() : _chassis(*this, "."), _look(*this, "."), _nitro(*this, "nitro"), _exhaustNitro(*this, "exhaust") {}

// Defined here, where CarMechanics is a complete type, as its unique_ptr needs for deleting it.
Car::~Car() = default;

void Car::Read(const Attributes& attributes) {
    attributes("gear-shift-seconds", _gearShiftingDuration);
}

void Car::Setup() {
    if (!IsGame()) return _chassis->Park();
    Body().TriggerEntered.Subscribe(*this, [this](const Handle<Collider>& trigger) { EnterTrigger(trigger); });
    Body().CollisionEntered.Subscribe(*this,
                                      [this](const Handle<Collider>& other) { CollisionEntered.Execute(other); });
}

void Car::Prepare() {
    if (IsGame()) PrepareForRace();

    // The order matters: dressing can colour only parts that are already listed, and the painter
    // starts from the finished choice. An opponent's own car colour has to replace the configured
    // one before Init reads it.
    GatherParts(*this, *_look);
    if (IsPlayer) DressAsPlayer(*this);
    if (_playerData) {
        DressAsOpponent(*this, *_playerData);
        if (_playerData->CarColorConfig) _config.CarColorConfig = *_playerData->CarColorConfig;
    }
    Painter = &GetNode().Add<CarPainter>();
    Painter->Init(*this, _config.CarColorConfig);
}

void Car::PrepareForRace() {
    // Every car weighs what the template says, whatever its configuration says.
    _config.Weight = static_cast<int>(Body().Mass());
    Specs = _workshop->GetCarSpecs(_config.Id);
    if (Inject<IGameManager>()->UseMaxedCar) {
        for (CarSpecs::Spec& spec : Specs.Specs) spec.Value = spec.MaxPro;
    }
    const auto rating = IsPlayer ? PlayerRating(Specs) : OpponentRating(Specs, _config.Id, *_race);
    _mechanics = std::make_unique<CarMechanics>(*this, *_chassis, _config, rating, _gearShiftingDuration);
    _nitro->Init(*this);
    _exhaustNitro->Init(*this);
    if (!IsPlayer) return;

    _jumpClip = Assets::Shared().Load<AudioClip>("Car/JumpSound");
    if (Assets::Shared().Has(_config.CarEngineSoundReference, ".xml")) {
        _engineSound = &GetNode().Add<CarEngineSound>(*this, _config.CarEngineSoundReference);
    }
}

void Car::Update() {
    // Stops counting at the finish trigger. The delta is in seconds, so a frame of 0.02 adds 20
    // milliseconds.
    if (_mechanics && _race->Started().Value() && !_isFinished) RacingTime += Time::Delta() * 1000.0;
}

bool Car::NeedsFrames() const {
    return _mechanics && Time::Scale() > 0;
}

void Car::PhysicsStep() {
    if (!_mechanics) return;
    if (IsOpponent) return _mechanics->RollWheels();

    _mechanics->Step(_race->Started().Value());
    // Read after the mechanics have stepped, so a change they make shows in this step. The
    // comparison keeps a running effect from being started again each time.
    const NitroId kind = InjectedNitroId.Value();
    if (kind != _nitro->CurrentEffect()) _nitro->PlayEffectByNitroType(kind);
    if (_secondsToRest) SlowToRest();
}

// A car that froze at full speed would stop dead, and the road with it.
void Car::SlowToRest() {
    // The exchange stores the new time and returns the old one. Scaling by their ratio makes the
    // speed fall evenly: with steps of 0.02 s the factors 0.98 and then 0.96 / 0.98 leave 96% of
    // the first speed after two steps.
    const float left = std::exchange(*_secondsToRest, std::max(*_secondsToRest - Clock::StepSeconds, 0.F));
    _chassis->ScaleForwardSpeed(*_secondsToRest / left);
    // The time is clamped to exactly zero above, so this comparison is sure to hit. Resetting also
    // keeps the next step from dividing by zero.
    if (*_secondsToRest == 0) _secondsToRest.reset();
}

void Car::EnterTrigger(const Handle<Collider>& trigger) {
    TriggerEntered.Execute(trigger);
    // The handlers that just ran may have destroyed the collider, so the handle is tested after
    // them.
    if (!trigger) return;
    if (trigger->HasTag("NitroFuel")) {
        NitroFuel& bottle = *trigger->GetNode().GetInParents<NitroFuel>();
        bottle.Collect(*this);
        // A bottle with a fill of 40 percent adds 2 to a tank with a capacity of 5.
        AddNitro(bottle.FillPercent / 100 * NitroCapacity());
    }
    if (trigger->HasTag("Finish")) _isFinished = true;
}

// The flag limits PhysicsStep to rolling the wheels, and the kinematic body no longer answers to
// forces, so nothing here competes with whoever moves the node.
void Car::MakeReplica(std::string_view name) {
    IsOpponent = true;
    Body().SetType(BodyType::Kinematic);
    _look->ShowName(name);
}

void Car::PlaceOnPoint(Vec2 point) {
    Body().SetPose(point, Body().Rotation());
    AfterFrames(*this, FramesToSettle, [this, point] { _chassis->Settle(point); });
}

void Car::Stop() {
    if (_engineSound) _engineSound->FadeOut(SecondsToStop);
    _secondsToRest = SecondsToStop;
    SecondsTimer(*this, SecondsToStop, [this] {
        // A thaw still pending from MakeSpeed0 would make the body dynamic again after the freeze.
        _thaw.Dispose();
        Body().SetType(BodyType::Static);
    });
}

void Car::MakeSpeed0() {
    // A replica's kinematic body and one that is already frozen stay as they are; the thaw would
    // turn either into a dynamic one.
    if (Body().Type() != BodyType::Dynamic) return;
    Body().SetType(BodyType::Static);
    _thaw = OnNextFrame(*this, [this] { Body().SetType(BodyType::Dynamic); });
}

void Car::Brake(bool braking) {
    if (_mechanics) _mechanics->Drive.Braking = braking;
}

void Car::SpinJump(float force) {
    // Tested in this order so that no jump is tried before the start, and the sound follows only a
    // jump that took place. The clip is loaded for the player alone.
    if (!_mechanics || !_race->Started().Value() || !_mechanics->Stunts.SpinJump(force)) return;
    if (_jumpClip) _audio->PlayOneShot(_jumpClip, JumpVolume);
}

void Car::SpinJumpBySwipe(float delta) {
    // A swipe of 200 becomes a force of 600.
    SpinJump(delta * JumpForcePerSwipe);
}

void Car::UseNitro() {
    if (_mechanics) _mechanics->Tank.Tap();
}

void Car::AddNitro(float amount) {
    if (_mechanics) _mechanics->Tank.AddBottle(amount);
}

void Car::SetSortingOrder(int order) {
    _look->AddSortingOrder(order);
}
void Car::EnableHeadLight(bool on) {
    _look->EnableHeadLight(on);
}
void Car::SetHeadLightColor(Color color) {
    _look->SetHeadLightColor(color);
}

CarPart* Car::FindPart(CarPartId id) {
    const auto part = std::ranges::find(Parts, id, &CarPart::Id);
    return part == Parts.end() ? nullptr : &*part;
}

bool Car::IsGame() const {
    // The race context is what tells a racing car from a show car.
    return _race.TryGet() != nullptr;
}
int Car::Meters() const {
    return static_cast<int>(Body().Position().x);
}
float Car::TopSpeed() const {
    return _mechanics ? _mechanics->Drive.TopSpeed() : 0;
}
float Car::GearMinSpeed() const {
    return _mechanics ? _mechanics->Gears.MinSpeed() : 0;
}
float Car::GearMaxSpeed() const {
    return _mechanics ? _mechanics->Gears.MaxSpeed() : 0;
}
bool Car::IsShifting() const {
    return _mechanics && _mechanics->Gears.IsShifting();
}
float Car::NitroCapacity() const {
    return _mechanics ? _mechanics->Tank.Capacity() : 0;
}
bool Car::IsGrounded() const {
    return _chassis->IsGrounded();
}
float Car::HeightFromGround() const {
    return _chassis->HeightFromGround();
}
RigidBody& Car::Body() const {
    return *_chassis->Body;
}
Rect Car::BodyBounds() const {
    return _chassis->Bounds();
}

}  // namespace velorun
