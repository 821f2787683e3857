/*
 * Takes a popup through its life. Show raises OnShow, fades in, runs the caller's action and
 * raises AfterShow; Hide mirrors this and then destroys or deactivates the node. A class that
 * overrides AnimateShow or AnimateHide must run the action it is given, or the steps after the
 * fade never happen.
 */
#include "lobby/popups/BasePopup.hpp"

#include "engine/ui/InputField.hpp"

namespace velorun {

const ComponentType<BasePopup> BasePopupType;

namespace {

constexpr float FadeSeconds = 0.2F;

}  // namespace

void BasePopup::Read(const Attributes& attributes) {
    attributes("dimmer", HasDimmer);
    attributes("dimmer-alpha", DimmerAlpha);
    attributes("listed", IncludeInList);
    attributes("closable", _hasCloseButton);
    attributes("destroy-after-hide", _destroyAfterHide);
    attributes("unscaled-time", _unscaledTime);
}

void BasePopup::Prepare() {
    if (!_closeButton) return;
    _closeButton->Clicked.Subscribe(*this, [this] {
        // Raised before Hide, so listeners learn of the tap ahead of OnHide.
        OnCloseButtonClick.Execute();
        Hide();
    });
    SetCloseButtonActive(_hasCloseButton);
}

void BasePopup::SetCloseButtonActive(bool active) {
    _hasCloseButton = active;
    if (_closeButton) _closeButton->SetActive(active);
}

Button* BasePopup::PrimaryButton() const {
    std::vector<Button*> primary = GetNode().GetAllInChildren<Button>();
    // Buttons that are not running go before the count, so a hidden primary button does not keep
    // the visible one from being chosen.
    std::erase_if(primary, [](const Button* button) { return !button->IsPrimary() || !button->IsRunning(); });
    return primary.size() == 1 && !primary.front()->Spends() ? primary.front() : nullptr;
}

bool BasePopup::IsTyping() const {
    return std::ranges::any_of(GetNode().GetAllInChildren<InputField>(), &InputField::HasFocus);
}

void BasePopup::BringToTopOrder() const {
    GetNode().SetSiblingIndex(GetNode().Parent()->ChildCount());
}

void BasePopup::Show(Action onComplete) {
    // Lets a popup that was kept alive be hidden again after it is shown anew.
    _hiding = false;
    Ui().BlocksPointer = Ui().Interactable = true;
    OnShow.Execute();
    SetActive(true);
    AnimateShow([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        AfterShow.Execute();
    });
}

void BasePopup::Hide(Action onComplete) {
    // A second call returns here, and its onComplete is dropped without being run.
    if (std::exchange(_hiding, true)) return;
    Ui().BlocksPointer = Ui().Interactable = false;
    OnHide.Execute();
    AnimateHide([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        AfterHide.Execute();
        // Comes last, because the popup may not be used once its node is destroyed.
        _destroyAfterHide ? GetNode().Destroy() : SetActive(false);
    });
}

Action BasePopup::HideThen(Action action) {
    // The action runs as soon as hiding has begun and does not wait for the fade. The returned
    // action holds a bare pointer, so the popup must still exist when it is called.
    return [this, action = std::move(action)] {
        Hide();
        if (action) action();
    };
}

void BasePopup::AnimateShow(Action onComplete) {
    // Stops an unfinished fade, so that two tweens do not pull at the same alpha.
    KillTweens(GetNode());
    GetNode().Alpha = 0;
    TweenFade(GetNode(), 1, FadeSeconds).SetUnscaled(_unscaledTime).OnComplete(*this, std::move(onComplete));
}

void BasePopup::AnimateHide(Action onComplete) {
    KillTweens(GetNode());
    // Starts from the present alpha: a popup hidden at 0.4 while fading in goes from 0.4 to 0
    // without a jump.
    TweenFade(GetNode(), 0, FadeSeconds).SetUnscaled(_unscaledTime).OnComplete(*this, std::move(onComplete));
}

void BasePopup::Wire(Button& button, Subscription& wiring, Action action) {
    // Drops the earlier action first, so wiring the same button again replaces it and does not add
    // a second one.
    wiring.Dispose();
    wiring = button.Clicked.Subscribe(*this, action ? std::move(action) : HideThen({}));
}

}  // namespace velorun
