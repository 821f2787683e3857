/*
 * Drives its car by reacting to events: triggers make it jump or stop, and changes of the tank
 * plan the nitro. A plan runs through timers with one owner, so the end of a burn can cancel
 * whatever is pending. The throttle is set once and stays on.
 */
#include "race/level/CarAi.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/time/Timers.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "race/car/Car.hpp"

namespace velorun {
namespace {

constexpr float JumpForce = 550;
/// The fills at which nitro is worth using, at speed and below half the top speed.
constexpr float CruisingFill = 0.45F;
constexpr float RecoveryFill = 0.1F;
constexpr float ReactionSeconds = 1;
constexpr float SecondTapSeconds = 0.1F;

}  // namespace

void CarAi::Prepare() {
    _car.TriggerEntered.Subscribe(*this, [this](const Handle<Collider>& trigger) {
        if (trigger && trigger->HasTag("JumpPoint")) _car.SpinJump(JumpForce);
        if (trigger && trigger->HasTag("Hole")) _car.Stop();
    });
    _car.InjectedNitroId.SubscribeToChanges(*this, [this](NitroId kind) {
        if (kind != NitroId::None) return;
        _nitroStarting = false;
        // Otherwise a second tap still waiting would light the nitro again after the burn has
        // ended.
        _nitroTimers.EndJobs();
    });
    _car.CollectedNitro.Subscribe(*this, [this](float fill) { TankChanged(fill); });
    _car.SpeedInput = true;
}

void CarAi::TankChanged(float fill) {
    // With a top speed of 200, a car at 90 plans a burn above 0.1 and one at 120 above 0.45. The
    // flag keeps further fill changes from starting more timers.
    if (!_nitroStarting && fill > (IsSlow() ? RecoveryFill : CruisingFill)) {
        _nitroStarting = true;
        SecondsTimer(_nitroTimers, ReactionSeconds, [this] { InjectNitro(); });
    }
    if (fill == 0) _nitroStarting = false;
}

void CarAi::InjectNitro() {
    // The speed may have changed during the reaction time, so it is judged again.
    if (IsSlow()) {
        return _car.InjectedNitroId.Set(Approximately(_car.CollectedNitro.Value(), 1) ? NitroId::Shockwave
                                                                                      : NitroId::Double);
    }
    SecondsTimer(_nitroTimers, SecondTapSeconds, [this] { _car.InjectedNitroId.Set(NitroId::Perfect); });
    _car.InjectedNitroId.Set(NitroId::Regular);
}

bool CarAi::IsSlow() const {
    return _car.Speed.Value() < _car.TopSpeed() / 2;
}

}  // namespace velorun
