#pragma once

#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velorun {

/// Base of every popup. It gets its data in an `Init`, before it is shown, and wires its buttons in `Prepare`.
class BasePopup : public Component {
public:
    ReactiveCommand<> OnShow;
    ReactiveCommand<> AfterShow;
    /// Hiding starts: the popup has left the layer's list and takes no more taps.
    ReactiveCommand<> OnHide;
    ReactiveCommand<> AfterHide;
    ReactiveCommand<> OnCloseButtonClick;

    bool HasDimmer = true;
    float DimmerAlpha = 0.7F;
    bool IncludeInList = true;

    virtual void Show(Action onComplete = {});
    /// Does nothing while it is already hiding.
    virtual void Hide(Action onComplete = {});

    /// A button's action that hides this popup and then does `action`.
    Action HideThen(Action action);

    void SetCloseButtonActive(bool active);
    void KeepAliveAfterHide() { _destroyAfterHide = false; }
    void BringToTopOrder() const;

    /// What Escape presses: the close button, which a popup that must be answered does not show.
    Button* CloseButton() const { return _closeButton.Get(); }
    /// What Enter presses: the popup's primary button, when exactly one shows and it spends nothing.
    Button* PrimaryButton() const;
    /// Whether one of its fields has the keyboard, and so Enter.
    bool IsTyping() const;

protected:
    void Read(const Attributes& attributes) override;
    void Prepare() override;
    virtual void AnimateShow(Action onComplete);
    virtual void AnimateHide(Action onComplete);

    /// Makes `action` the only thing that this popup does on the button's click. An empty one hides the popup.
    void Wire(Button& button, Subscription& wiring, Action action);

    bool _unscaledTime = true;

private:
    OptionalChild<Button> _closeButton{*this, "close"};
    bool _hasCloseButton = true;
    bool _destroyAfterHide = true;
    bool _hiding = false;
};

}  // namespace velorun
