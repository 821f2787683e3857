/*
 * Plays the particles of one nitro kind at a time and, for the player's car, a start clip followed
 * by a loop. Init() must come before any kind but `None` is played, as playback reads the car. The
 * volume is set apart from playback: it follows the fill, the race's start and its pause.
 */
#include "race/car/Nitro.hpp"

#include "core/settings/ISettingsManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/world/ParticleSystem.hpp"
#include "race/car/Car.hpp"
#include "race/car/CarShape.hpp"
#include "race/car/IRaceContext.hpp"

namespace velorun {
namespace {

const ComponentType<Nitro> NitroType;

constexpr float StartClipSeconds = 0.8F;
constexpr float FullTankVolume = 0.5F;

}  // namespace

Nitro::Nitro() : _audioSource(*this, ".") {}

void Nitro::Read(const Attributes& attributes) {
    _startClip = Assets::Shared().Load<AudioClip>(attributes.Required<std::string>("start-clip"));
    _loopClip = Assets::Shared().Load<AudioClip>(attributes.Required<std::string>("loop-clip"));
}

void Nitro::Fit(const CarShape& shape) {
    for (const NitroId kind : EnumValues<NitroId>()) {
        // EffectOf() throws for a kind without its particles, so fitting a body also checks that
        // the content has an effect for each kind but `None`.
        if (kind != NitroId::None) EffectOf(kind).Get<ParticleSystem>()->Area = shape.Bounds;
    }
}

void Nitro::Init(Car& car) {
    _car = &car;
    // Other cars return before `_race` is used and get neither preloaded clips nor volume updates.
    if (!car.IsPlayer) return;

    _audioSource->Preload(*_startClip);
    _audioSource->Preload(*_loopClip);
    const auto updateVolume = [this] { UpdateVolume(); };
    car.CollectedNitro.Subscribe(*this, updateVolume);
    _race->Started().Subscribe(*this, updateVolume);
    _race->IsPaused().Subscribe(*this, updateVolume);
}

void Nitro::PlayEffectByNitroType(NitroId kind) {
    Stop();
    if (kind == NitroId::None) return;
    _current = kind;
    for (auto* particles : EffectOf(kind).GetAllInChildren<ParticleSystem>()) particles->Play();
    if (_car->IsPlayer) PlaySound();
}

void Nitro::Stop() {
    _current = NitroId::None;
    // A switch still pending would start the loop after the nitro had stopped.
    _loopSwitch.Dispose();
    _audioSource->Stop();
    for (auto* particles : GetNode().GetAllInChildren<ParticleSystem>()) particles->Stop();
}

Node& Nitro::EffectOf(NitroId kind) const {
    Node* effect = GetNode().Find(EnumName(kind));
    if (effect && effect->Get<ParticleSystem>()) return *effect;
    throw ContentError("Nitro", "needs a ParticleSystem with id " + std::string(EnumName(kind)));
}

void Nitro::PlaySound() {
    _audioSource->PlayOneShot(_startClip);
    _loopSwitch = SecondsTimer(*this, StartClipSeconds, [this] { _audioSource->Play(_loopClip, true); });
}

void Nitro::UpdateVolume() {
    const bool audible = _race->Started().Value() && !_race->IsPaused().Value();
    // A fill of 0.6 with the setting at 1 gives 0.6 * 0.5 * 1 = 0.3, so the roar fades as the tank
    // drains.
    const float volume = _car->CollectedNitro.Value() * FullTankVolume * _settings->SoundVolume().Value();
    _audioSource->SetVolume(audible ? volume : 0);
}

}  // namespace velorun
