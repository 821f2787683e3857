/*
 * Swings a bottle while it is active and hides it when a car takes it. Collect then watches that
 * car and shows the bottle again once the car's tail is clear, while Show brings it back at once.
 */
#include "race/track/NitroFuel.hpp"

#include "core/audio/IAudioManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/tween/Tween.hpp"
#include "race/car/Car.hpp"

namespace velorun {
namespace {

const ComponentType<NitroFuel> NitroFuelType;

constexpr float SwingDegrees = 30;
constexpr float SwingSeconds = 1;
/// How far the taker's tail must be past the bottle before it shows again.
constexpr float ClearDistance = 2;
constexpr float Volume = 0.1F;

}  // namespace

void NitroFuel::Read(const Attributes& attributes) {
    attributes("fill-percent", FillPercent);
    attributes("sound", _sound);
}

void NitroFuel::OnEnable() {
    // The swing runs between this angle and SwingDegrees, so it must start from zero each time.
    _picture->Rotation = 0;
    TweenRotate(*_picture, SwingDegrees, SwingSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void NitroFuel::OnDisable() {
    KillTweens(*_picture);
}

void NitroFuel::Collect(Car& car) {
    SetActive(false);
    _watch.Dispose();
    const float clearAt = GetNode().WorldPosition().x + ClearDistance;
    // For a bottle at 100, the tail must reach 102. A taker that no longer exists counts as clear,
    // or the bottle would stay hidden.
    const auto isClear = [taker = Handle(car), clearAt] { return !taker || taker->BodyBounds().min.x >= clearAt; };
    _watch = OnceWhen(*this, isClear, [this] { SetActive(true); });
    if (car.IsPlayer && !_sound.empty()) _audio->PlayOneShot(Assets::Shared().Load<AudioClip>(_sound), Volume);
}

void NitroFuel::Show() {
    // Drops the pending watch, as the bottle no longer has to wait for its taker.
    _watch.Dispose();
    SetActive(true);
}

}  // namespace velorun
