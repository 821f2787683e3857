/*
 * Switches a screen's node on and off, with a short fade in when it was off.
 */
#include "lobby/frame/BaseScreen.hpp"

#include "engine/tween/Tween.hpp"

namespace velorun {

void BaseScreen::Show(Action onComplete) {
    constexpr float FadeSeconds = 0.15F;
    constexpr float StartAlpha = 0.3F;
    if (!GetNode().IsActive()) {
        GetNode().Alpha = StartAlpha;
        // Unscaled time lets the fade run even when game time is slowed or stopped. The completion
        // callback below does not wait for it.
        TweenFade(GetNode(), 1, FadeSeconds).SetUnscaled();
    }
    SetActive(true);
    if (onComplete) onComplete();
}

void BaseScreen::Hide(Action onComplete) {
    SetActive(false);
    if (onComplete) onComplete();
}

}  // namespace velorun
