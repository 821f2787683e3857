/*
 * Moves a panel along y between minus its own height, where it is hidden, and 0, where it rests.
 * Show switches the node on before the slide, and Hide switches it off only after.
 */
#include "garage/paint/BasePanel.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"

namespace velorun {

namespace Paint {

constexpr float SlideSeconds = 0.25F;

void BasePanel::Show(Action onComplete) {
    SetActive(true);
    Ui().BlocksPointer = true;
    GetNode().Position.y = -Ui().Size().y;
    SlideTo(0, std::move(onComplete));
}

void BasePanel::Hide(Action onComplete) {
    Ui().BlocksPointer = false;
    SlideTo(-Ui().Size().y, [this, onComplete = std::move(onComplete)] {
        SetActive(false);
        if (onComplete) onComplete();
    });
}

void BasePanel::SlideTo(float y, Action onComplete) {
    // Old tweens go first, or two would drive the same y.
    KillTweens(GetNode());
    const Tween slide = TweenMoveY(GetNode(), y, SlideSeconds);
    if (onComplete) slide.OnComplete(*this, std::move(onComplete));
}

}  // namespace Paint

}  // namespace velorun
