/*
 * Runs a toast: Init fills it and starts the timer that hides it, while the two Animate overrides
 * slide the content between a resting height and one out of sight above. Changing the hide time
 * starts the wait over.
 */
#include "lobby/popups/NotificationPopup.hpp"

namespace velorun {

const ComponentType<NotificationPopup> NotificationPopupType;

namespace {

constexpr float SlideSeconds = 0.5F;
constexpr float ShownY = -50;
constexpr float HiddenY = 400;

}  // namespace

void NotificationPopup::Init(std::string title, std::string description, const SpritePtr& sprite,
                             std::string iconText) {
    _title->SetText(std::move(title));
    _description->SetText(std::move(description));
    if (sprite) _image->SetSprite(sprite);
    if (!iconText.empty()) _iconText->SetText(std::move(iconText));
    HideByTime();
}

void NotificationPopup::ChangeHideTime(float hideTime) {
    _hideTime = hideTime;
    HideByTime();
}

// Sprite i goes to child i, so the container needs at least as many children as there are sprites.
// Children beyond them are left as they are.
void NotificationPopup::SetIcons(const std::vector<SpritePtr>& sprites) const {
    for (size_t i = 0; i < sprites.size(); ++i) {
        _icons->ChildAt(i).SetActive(true);
        _icons->ChildAt(i).Get<Picture>()->SetSprite(sprites[i]);
    }
}

void NotificationPopup::HideByTime() {
    // The earlier timer goes first, so that only the latest wait can hide the toast.
    _timer.Dispose();
    _timer = SecondsTimer(*this, _hideTime, [this] { Hide(); });
}

void NotificationPopup::AnimateShow(Action onComplete) {
    TweenMoveY(*_content, ShownY, SlideSeconds)
        .SetEase(Ease::OutBack)
        .SetUnscaled(_unscaledTime)
        .OnComplete(*this, std::move(onComplete));
}

void NotificationPopup::AnimateHide(Action onComplete) {
    // A toast hidden during its slide in would otherwise have two tweens moving the same content.
    KillTweens(*_content);
    TweenMoveY(*_content, HiddenY, SlideSeconds).SetUnscaled(_unscaledTime).OnComplete(*this, std::move(onComplete));
}

}  // namespace velorun
