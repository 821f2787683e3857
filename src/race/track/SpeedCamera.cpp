/*
 * Waits for cars to enter a trigger. One at or above MaxSpeed is stopped through MakeSpeed0 and
 * sets off a flash, which a timer hides again.
 */
#include "race/track/SpeedCamera.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/time/Timers.hpp"
#include "race/car/Car.hpp"

namespace velorun {
namespace {

const ComponentType<SpeedCamera> SpeedCameraType;

constexpr float FlashSeconds = 0.2F;

}  // namespace

SpeedCamera::SpeedCamera() : _trigger(*this, "trigger"), _flash(*this, "flash") {}

void SpeedCamera::Read(const Attributes& attributes) {
    attributes("max-speed", MaxSpeed);
}

void SpeedCamera::Setup() {
    _trigger->Entered.Subscribe(*this, [this](const Handle<RigidBody>& body) {
        // Stays null when the body is gone or isn't a car's, and the next line then ignores it.
        Car* car = body ? body->GetNode().Get<Car>() : nullptr;
        if (!car || car->Speed.Value() < static_cast<float>(MaxSpeed)) return;
        car->MakeSpeed0();
        _flash->SetActive(true);
        SecondsTimer(*this, FlashSeconds, [this] { _flash->SetActive(false); });
    });
}

}  // namespace velorun
