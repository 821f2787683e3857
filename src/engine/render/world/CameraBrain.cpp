/*
 * Each late update picks a leader among the running virtual cameras, lets all the candidates
 * track, then eases the node's position and its camera's size towards the leader's. `Cut` forgets
 * the live camera first, so the leader is taken without a blend. With no leader the camera stays
 * put, yet `Moved` still fires.
 */
#include "engine/render/world/CameraBrain.hpp"

#include "engine/render/world/Stage.hpp"
#include "engine/templates/Template.hpp"
#include "engine/time/Clock.hpp"

namespace velorun {
namespace {

const ComponentType<CameraBrain> CameraBrainType;

}  // namespace

void CameraBrain::Read(const Attributes& attributes) {
    attributes("blend-time", BlendSeconds);
}

void CameraBrain::Cut() {
    _live = {};
    Advance(0);
}

void CameraBrain::LateUpdate() {
    Advance(Time::Delta());
}

void CameraBrain::Advance(float seconds) {
    Camera* camera = GetNode().Get<Camera>();
    if (!camera) throw std::logic_error("a CameraBrain needs a Camera on its node");

    VirtualCamera* leader = _live && _live->IsRunning() ? _live.Get() : nullptr;
    const auto& candidates = Stage::Shared()._virtualCameras;
    for (VirtualCamera* candidate : candidates) {
        // Strictly greater, so on a tie the live camera keeps the lead.
        if (candidate->IsRunning() && (!leader || candidate->Priority > leader->Priority)) leader = candidate;
    }
    if (leader && leader != _live.Get()) {
        _fromOffset = GetNode().WorldPosition() - leader->GetNode().WorldPosition();
        _fromSize = camera->OrthographicSize;
        // Read before `_live` is replaced: with no live camera there is nothing to blend from.
        _progress = _live ? 0 : 1;
        _live = leader;
    }
    for (VirtualCamera* candidate : candidates) candidate->Track(seconds);

    if (leader) {
        _progress = BlendSeconds > 0 ? Clamp01(_progress + seconds / BlendSeconds) : 1;
        // The share of the offset still left, by smoothstep: a progress of 0.25 leaves 0.84, and
        // 0.5 leaves half.
        const float remaining = 1 - _progress * _progress * (3 - 2 * _progress);
        GetNode().SetWorldPosition(leader->GetNode().WorldPosition() + _fromOffset * remaining);
        camera->OrthographicSize = Lerp(leader->OrthographicSize, _fromSize, remaining);
    }
    Moved.Execute();
}

}  // namespace velorun
