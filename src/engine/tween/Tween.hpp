#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vec2.hpp"
#include "engine/time/Timers.hpp"
#include "engine/tween/Ease.hpp"

namespace velorun {

class Node;

enum class LoopType { Restart, Yoyo };

/// A value moving over time. It starts on the next frame and ends with its target; options are chained onto it:
///
///     TweenScale(node, 1.2F, 0.3F).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete(*this, [this] {...});
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    /// Calls `apply` with the eased progress, from 0 to 1. The default ease is `OutQuad`.
    Tween(Owner& target, float seconds, std::function<void(float)> apply);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` legs in all, or `Forever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, so also in a pause.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Not called when the tween is killed, or when `owner` has ended.
    Tween OnComplete(Owner& owner, Action action) const;

    /// Stops where it is.
    void Kill() const;
    bool IsActive() const;

private:
    class Motion;
    friend void KillTweens(Owner& target);

    std::weak_ptr<Motion> _motion;
};

/// Stops every tween of this target.
void KillTweens(Owner& target);

/// Moves a number, a `Vec2` or a `Color`, handing each value to `set`.
template <class T, class Setter>
Tween TweenValue(Owner& target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return {target, seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }};
}

// Each of these has the node as its target, and starts from the node's value at the moment it begins to move.
Tween TweenMove(Node& node, Vec2 position, float seconds);
Tween TweenMoveX(Node& node, float x, float seconds);
Tween TweenMoveY(Node& node, float y, float seconds);
Tween TweenMoveAtSpeed(Node& node, Vec2 position, float unitsPerSecond);
Tween TweenScale(Node& node, Vec2 scale, float seconds);
Tween TweenScale(Node& node, float scale, float seconds);
Tween TweenRotate(Node& node, float degrees, float seconds);
Tween TweenFade(Node& node, float alpha, float seconds);
Tween TweenSize(Node& node, Vec2 size, float seconds);
/// Rattles the node by up to `strength`, ever less, and leaves it where it was.
Tween TweenShake(Node& node, Vec2 strength, float seconds, float shakesPerSecond = 10);

}  // namespace velorun
