#pragma once

#include "engine/templates/Template.hpp"
#include "engine/time/Routine.hpp"

namespace velorun {

class IAudioManager;

struct BezierCurve {
    BezierCurve(Vec2 start, Vec2 end, Vec2 startTangent, Vec2 endTangent)
        : Start(start), End(end), StartTangent(startTangent), EndTangent(endTangent) {}
    /// A straight path.
    BezierCurve(Vec2 start, Vec2 end) : BezierCurve(start, end, Lerp(start, end, 0.1F), Lerp(start, end, 0.9F)) {}

    Vec2 GetPoint(float t) const;

    Vec2 Start;
    Vec2 End;
    Vec2 StartTangent;
    Vec2 EndTangent;
};

/// Flies its child "leader" along a curve from a point to a node.
class FlyingObject final : public Component {
public:
    Vec2 Origin;
    Handle<Node> Target;
    float DefaultDuration = 0.8F;

    /// Calls back once, when the next flight has come this share of its way.
    void SetCallbackPercents(float fraction, Action onReach);
    /// A duration of -1 is the default one.
    void Launch(Action onComplete, float duration = -1);

private:
    void Read(const Attributes& attributes) override;
    Routine Fly(Action onComplete, float duration);

    Child<Node> _leaderObject{*this, "leader"};
    Inject<IAudioManager> _audioManager;
    std::string _audioClip;
    Vec2 _startTowards{0, 5};
    Vec2 _endFrom{-2, -5};
    bool _scaleDownOverTime = false;
    float _callbackFraction = 1;
    Action _onReach;
};

}  // namespace velorun
