/*
 * Turns the throttle, brake and nitro into wheel motors, drag and force, one physics step at a
 * time. Nitro burns first, because the extra speed it returns raises the limit for both the motors
 * and the cap in the air. The car then either drives or coasts. What is left of the nitro and
 * which kind is active are read from the shared CarState.
 */
#include "race/car/CarDrive.hpp"

#include "engine/base/Log.hpp"
#include "engine/time/Clock.hpp"
#include "race/car/Chassis.hpp"
#include "race/car/NitroTank.hpp"

namespace velorun {
namespace {

constexpr float HoldingTorque = 10000;
constexpr float BrakingDrag = 1.5F;
constexpr float RollingDrag = 0.2F;
constexpr float SprintSpeed = 100;

}  // namespace

// An axle is driven unless the traction names the other one, so a type that is neither Front nor
// Rear drives both.
CarDrive::CarDrive(CarState& state, Chassis& chassis, NitroTank& tank, const CarConfig& config, const Power& power)
    : _state(state),
      _chassis(chassis),
      _tank(tank),
      _config(config),
      _topSpeed(power.TopSpeed),
      _axles{{{*chassis.Rear, config.Traction != CarConfig::TractionType::Front,
               chassis.Rear->GetTorque(power.RearAcceleration)},
              {*chassis.Front, config.Traction != CarConfig::TractionType::Rear,
               chassis.Front->GetTorque(power.FrontAcceleration)}}} {}

// Holds both axles, driven or not, until the next Step sets the motors anew.
void CarDrive::ForceBrake() {
    for (const Axle& axle : _axles) axle.Wheel.Joint->SetMotor(WheelMotor{0, HoldingTorque});
}

void CarDrive::Step() {
    const bool flying = !_chassis.IsGrounded();
    const int extra = BurnNitro() + (flying ? static_cast<int>(_config.AdditionalAirSpeed) : 0);
    // A top speed of 200 with 30 from nitro and 20 for flying gives a limit of 250 km/h.
    const float speedLimit = _topSpeed + static_cast<float>(extra);

    // Active nitro counts as input, so it drives without the throttle and Drive gets to notice an
    // empty tank.
    if (_state.SpeedInput || Braking || _state.InjectedNitroId.Value() != NitroId::None) {
        Drive(speedLimit);
    } else {
        Coast();
    }
    LogSprint();
    if (flying) CapAirSpeed(speedLimit);
}

int CarDrive::BurnNitro() {
    const NitroId kind = _state.InjectedNitroId.Value();
    if (kind == NitroId::None) return 0;
    const auto level = std::ranges::find(_config.NitroLevels(), kind, &NitroConfig::NitroLevel::Id);
    if (level == _config.NitroLevels().end())
        throw ContentError(_config.Name, fmt::format("has no {} nitro", EnumName(kind)));

    // The push ends at nitro's own limit, which leaves out the bonus for flying, but the tank
    // drains regardless.
    if (_state.Speed.Value() < _topSpeed + static_cast<float>(level->AdditionalMaxSpeed)) {
        _chassis.Body->AddForce({static_cast<float>(level->Force), 0});
    }
    _tank.Drain(level->Usage * Clock::StepSeconds);
    _state.NitroTime.Set(_state.NitroTime.Value() + Clock::StepSeconds);
    return level->AdditionalMaxSpeed;
}

void CarDrive::Drive(float speedLimit) {
    if (!_firstInputTime) _firstInputTime = Time::Now();
    // BurnNitro has already run, so this step keeps its push and higher limit; the next one has
    // neither.
    if (_state.CollectedNitro.Value() == 0) _state.InjectedNitroId.Set(NitroId::None);

    _chassis.Body->SetDrag(Braking || _chassis.IsUpsideDown() ? BrakingDrag : 0);
    for (const Axle& axle : _axles) {
        // Rolling forwards is a clockwise turn, hence the negative speed.
        const WheelMotor motor{Braking ? 0 : -axle.Wheel.ConvertToMotorSpeed(speedLimit), axle.Torque};
        axle.Wheel.Joint->SetMotor(axle.Driven ? std::optional(motor) : std::nullopt);
    }
}

void CarDrive::Coast() {
    _chassis.Body->SetDrag(_chassis.IsOnBothWheels() ? RollingDrag : _chassis.IsUpsideDown() ? BrakingDrag : 0);
    for (const Axle& axle : _axles) axle.Wheel.Joint->SetMotor({});
}

void CarDrive::CapAirSpeed(float speedLimit) {
    if (_state.Speed.Value() <= speedLimit) return;
    // Keeps the direction and changes only the length: a limit of 180 km/h becomes 50 metres per
    // second.
    _chassis.Body->SetVelocity(_chassis.Body->Velocity().Normalized() * (speedLimit / KmhPerMetrePerSecond));
}

void CarDrive::LogSprint() {
    if (_sprintLogged || _state.Speed.Value() < SprintSpeed) return;
    _sprintLogged = true;
    Log::Debug("{}  --  0-100 time ---- {:.2f}", _config.Name, Time::Now() - _firstInputTime.value_or(0));
}

}  // namespace velorun
