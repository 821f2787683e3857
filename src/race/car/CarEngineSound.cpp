/*
 * Drives an `EngineSound` from a car: speed, revs and shifting are passed on at each physics step,
 * while the volume is worked out anew when the sound setting, the pause or the start of the race
 * changes. `FadeOut` takes the volume over for good.
 */
#include "race/car/CarEngineSound.hpp"

#include "core/settings/ISettingsManager.hpp"
#include "engine/audio/EngineSound.hpp"
#include "engine/tween/Tween.hpp"
#include "race/car/Car.hpp"
#include "race/car/IRaceContext.hpp"

namespace velorun {
namespace {

constexpr float RpmLimit = 9000;
constexpr float ShiftRpm = RpmLimit - 4000;
constexpr float FullVolume = 0.05F;

}  // namespace

CarEngineSound::CarEngineSound(Car& car, std::string_view key)
    : _car(car), _sound(Instantiate<EngineSound>(key, car.GetNode())) {}

void CarEngineSound::Setup() {
    _sound.RpmLimit = RpmLimit;
    _sound.TopSpeed = _car.TopSpeed();
    const auto updateVolume = [this] { UpdateVolume(); };
    _settings->SoundVolume().Subscribe(*this, updateVolume);
    _race->IsPaused().Subscribe(*this, updateVolume);
    _race->Started().Subscribe(*this, updateVolume);
}

void CarEngineSound::FadeOut(float seconds) {
    // Set before the tween begins, so that a change of setting or pause no longer overwrites the
    // fading volume.
    _fadingOut = true;
    TweenValue(*this, _sound.MasterVolume, 0, seconds, [this](float volume) { _sound.MasterVolume = volume; });
}

void CarEngineSound::PhysicsStep() {
    _sound.Speed = _car.Speed.Value();
    // At the gear's top speed this gives 5000 rpm, and at half of it 2500.
    _sound.Rpm = _sound.Speed / _car.GearMaxSpeed() * ShiftRpm;
    _sound.Shifting = _car.IsShifting();
}

void CarEngineSound::UpdateVolume() {
    // The end of the race stops it too, and must not cut the engine off as it winds down.
    if (_fadingOut) return;
    const bool audible = _race->Started().Value() && !_race->IsPaused().Value();
    _sound.MasterVolume = audible ? _settings->SoundVolume().Value() * FullVolume : 0;
}

}  // namespace velorun
