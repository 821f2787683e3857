/*
 * Moves values over time with a task that belongs to the target. The constructor starts a
 * `Motion`, and the chained setters write straight into it; they take effect in time because its
 * first run comes a frame later. Each run turns the elapsed time into a leg and a share of that
 * leg, eases the share and hands it to `apply`. The functions below supply an `apply` for one
 * property of a node.
 */
#include "engine/tween/Tween.hpp"

#include <limits>
#include <optional>

#include "engine/scene/Node.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

class Tween::Motion final : public Task {
public:
    Motion(float seconds, std::function<void(float)> apply) : _seconds(seconds), _apply(std::move(apply)) {}

    void Run(const Clock& clock) override {
        _elapsed += clock.Delta(base);
        if (_elapsed < delay) return;
        // Counts the legs run so far, with a little added against rounding. With legs of 0.3
        // seconds and 0.45 elapsed it is about 1.5: the second leg, half done. A tween of no
        // length counts as having run all its legs, which also avoids a division by zero.
        const double legsRun = _seconds > 0 ? (_elapsed - delay + 1e-5) / _seconds : std::max(loops, 1);
        const bool finished = loops != Forever && legsRun >= loops;
        // A long frame may overshoot the end, so the last leg is set to exactly 1. With two `Yoyo`
        // legs that leg runs backward, and the final value is the start again.
        const double leg = finished ? loops - 1 : std::floor(legsRun);
        const float t = finished ? 1 : float(legsRun - leg);
        const bool backward = loopType == LoopType::Yoyo && std::fmod(leg, 2) == 1;
        _apply(Evaluate(ease, backward ? 1 - t : t));
        // `apply` may itself have killed the tween, and then completion is not reported.
        if (!finished || HasEnded()) return;
        // Ended first, so that `onComplete` finds this tween inactive and may start another on the
        // same target.
        End();
        if (listener && onComplete) onComplete();
    }

    double DueAt(const Clock& clock) const override {
        // `_elapsed` includes the delay, so the difference is what is left of it.
        if (_elapsed < delay) return clock.RealTimeOf(clock.Now(base) + delay - _elapsed, base);
        // A tween on game time stands still in a pause.
        return base == TimeBase::Game && clock.Scale <= 0 ? std::numeric_limits<double>::infinity() : 0;
    }

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TimeBase base = TimeBase::Game;
    Handle<Owner> listener;
    Action onComplete;

private:
    float _seconds;
    std::function<void(float)> _apply;
    double _elapsed = 0;
};

Tween::Tween(Owner& target, float seconds, std::function<void(float)> apply) {
    const auto motion = std::make_shared<Motion>(seconds, std::move(apply));
    // Only a weak pointer is kept: the scheduler drops the motion after it ends, and from then on
    // the setters do nothing.
    _motion = motion;
    StartTask(target, Phase::Frame, motion);
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto motion = _motion.lock()) motion->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto motion = _motion.lock()) motion->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto motion = _motion.lock()) {
        motion->loops = count;
        motion->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (const auto motion = _motion.lock()) motion->base = unscaled ? TimeBase::Real : TimeBase::Game;
    return *this;
}

Tween Tween::OnComplete(Owner& owner, Action action) const {
    if (const auto motion = _motion.lock()) {
        // There is one listener, so a second call replaces the first.
        motion->listener = owner;
        motion->onComplete = std::move(action);
    }
    return *this;
}

void Tween::Kill() const {
    Subscription(_motion).Dispose();
}
bool Tween::IsActive() const {
    return Subscription(_motion).IsActive();
}
void KillTweens(Owner& target) {
    target.EndJobsOf<Tween::Motion>();
}

namespace {

template <class T>
Tween TweenField(Node& node, T& field, T to, float seconds) {
    // The reference to the field stays good because the node is also the target, and the tween
    // ends with it.
    return {node, seconds, [&field, to, from = std::optional<T>()](float t) mutable {
                // Read on the first call, so after any delay, and kept so that every leg runs
                // between the same two values.
                if (!from) from = field;
                field = t == 1 ? to : Lerp(*from, to, t);
            }};
}

}  // namespace

Tween TweenMove(Node& node, Vec2 position, float seconds) {
    return TweenField(node, node.Position, position, seconds);
}
Tween TweenMoveX(Node& node, float x, float seconds) {
    return TweenField(node, node.Position.x, x, seconds);
}
Tween TweenMoveY(Node& node, float y, float seconds) {
    return TweenField(node, node.Position.y, y, seconds);
}
Tween TweenScale(Node& node, Vec2 scale, float seconds) {
    return TweenField(node, node.Scale, scale, seconds);
}
Tween TweenScale(Node& node, float scale, float seconds) {
    return TweenScale(node, {scale, scale}, seconds);
}
Tween TweenRotate(Node& node, float degrees, float seconds) {
    return TweenField(node, node.Rotation, degrees, seconds);
}
Tween TweenFade(Node& node, float alpha, float seconds) {
    return TweenField(node, node.Alpha, alpha, seconds);
}

Tween TweenMoveAtSpeed(Node& node, Vec2 position, float unitsPerSecond) {
    // The time is fixed at the call from the distance then: 300 units at 600 per second take 0.5
    // seconds.
    return TweenMove(node, position, (position - node.Position).Length() / unitsPerSecond);
}

Tween TweenSize(Node& node, Vec2 size, float seconds) {
    return {node, seconds, [&node, size, from = std::optional<Vec2>()](float t) mutable {
                if (!from) from = node.Ui().Size();
                node.Ui().SetSize(Lerp(*from, size, t));
            }};
}

Tween TweenShake(Node& node, Vec2 strength, float seconds, float shakesPerSecond) {
    // Only its own offset is added and taken away, so shakes may overlap each other and any movement.
    const auto shake = [&node, strength, turns = seconds * shakesPerSecond, offset = Vec2()](float t) mutable {
        const float angle = 2 * Pi * turns * t;
        // The two axes swing at different rates, so the path is not a straight line. The factor `1
        // - t` brings the offset to zero at the end, which takes back the last of the movement.
        const Vec2 next = Vec2{std::sin(angle), std::sin(angle * 1.37F)} * strength * (1 - t);
        node.Position += next - offset;
        offset = next;
    };
    // Both the swing and its fading follow `t`, so an eased `t` would make the shaking uneven in
    // speed.
    return Tween(node, seconds, shake).SetEase(Ease::Linear);
}

}  // namespace velorun
