/*
 * Declares three popups and a component that makes a button open a popup.
 */
#pragma once

#include "engine/render/world/ParticleSystem.hpp"
#include "lobby/popups/BasePopup.hpp"

// Small popups that a template can open by name.
namespace velorun {

class IPopupManager;

class CatalogPopup final : public BasePopup {
public:
    void Init(std::string buttonText, Action buttonAction, bool enableCloseButton);

private:
    Child<Button> _button{*this, "action"};
    // Handed to Wire together with the button, so a later Init works on the same subscription.
    Subscription _wiring;
};

class AnimationsPopup final : public BasePopup {
public:
    void Init(std::string message, std::string buttonText, Action buttonAction);

private:
    Child<Label> _message{*this, "message"};
    Child<Button> _button{*this, "action"};
    Subscription _wiring;
};

// Has no Init: its play button is wired in Prepare, and a click leaves the popup open.
class PlayAnimationPopup final : public BasePopup {
    void Prepare() override;

    Child<ParticleSystem> _particles{*this, "particles"};
    Child<Button> _playButton{*this, "play"};
};

/// Makes its button open a popup: `opens="CheatPopup"`.
class PopupOpenButton final : public Component {
public:
    void Open(std::string_view popupName) const;

private:
    void Read(const Attributes& attributes) override { attributes("opens", _popupName); }
    void Prepare() override;

    Child<Button> _button{*this, "."};
    Inject<IPopupManager> _popups;
    // Looked up only on a click, so a name without a config row shows up then, as the popup
    // manager's ContentError, and not when the template is read.
    std::string _popupName;
};

}  // namespace velorun
