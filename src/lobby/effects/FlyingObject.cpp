/*
 * Moves a node along a cubic curve, one step a frame, with optional sound and shrinking. Launch
 * resets the leader to Origin, starts the trails and hands over to the routine Fly, which ends by
 * stopping the trails and running the completion callback. Origin and Target must be set before
 * Launch, because Fly reads both as it starts.
 */
#include "lobby/effects/FlyingObject.hpp"

#include "core/audio/IAudioManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/render/world/ParticleSystem.hpp"

namespace velorun {

const ComponentType<FlyingObject> FlyingObjectType;

Vec2 BezierCurve::GetPoint(float t) const {
    const float u = 1 - t;
    // The four weights sum to 1. Halfway, at t = 0.5, they are 1/8, 3/8, 3/8 and 1/8.
    return Start * (u * u * u) + StartTangent * (3 * u * u * t) + EndTangent * (3 * u * t * t) + End * (t * t * t);
}

void FlyingObject::Read(const Attributes& attributes) {
    attributes("duration", DefaultDuration);
    attributes("start-towards", _startTowards);
    attributes("end-from", _endFrom);
    attributes("scale-down", _scaleDownOverTime);
    attributes("sound", _audioClip);
}

void FlyingObject::SetCallbackPercents(float fraction, Action onReach) {
    _callbackFraction = fraction;
    _onReach = std::move(onReach);
}

void FlyingObject::Launch(Action onComplete, float duration) {
    EndJobs();
    _leaderObject->Scale = {1, 1};
    _leaderObject->SetWorldPosition(Origin);
    for (ParticleSystem* trail : GetNode().GetAllInChildren<ParticleSystem>()) trail->Play();
    if (!_audioClip.empty()) _audioManager->PlayOneShot(Assets::Shared().Load<AudioClip>(_audioClip), 1);
    StartRoutine(*this, Fly(std::move(onComplete), duration < 0 ? DefaultDuration : duration));
}

Routine FlyingObject::Fly(Action onComplete, float duration) {
    const Vec2 end = Target->WorldPosition();
    // The two settings are offsets from the ends, not points on the path. The curve is fixed here,
    // so a target that moves later does not bend it.
    const BezierCurve curve(Origin, end, Origin + _startTowards, end + _endFrom);
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        const float progress = InverseLerp(0, duration, elapsed);
        _leaderObject->SetWorldPosition(curve.GetPoint(progress));
        if (_scaleDownOverTime) _leaderObject->Scale = Vec2{1, 1} * (1 - progress);
        // The callback is taken out of its field before it runs, so later frames and flights do
        // not repeat it. A fraction of 1 or more skips it.
        if (_onReach && _callbackFraction < 1 && progress >= _callbackFraction) std::exchange(_onReach, {})();
        co_await NextFrame();
    }
    // Lands on the target's present place, which may differ from the curve's end, if the target
    // still exists.
    if (Target) _leaderObject->SetWorldPosition(Target->WorldPosition());
    for (ParticleSystem* trail : GetNode().GetAllInChildren<ParticleSystem>()) trail->Stop();
    if (onComplete) onComplete();
}

}  // namespace velorun
