/*
 * Wires the privacy popup: two buttons open the policy through the web manager and leave the popup
 * as it is, while the accept button hides it and then tells the privacy manager.
 */
#include "core/settings/IPrivacyManager.hpp"
#include "core/web/IWebManager.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class PrivacyPopup final : public BasePopup {
    void Prepare() override {
        BasePopup::Prepare();
        for (const Button* button : {_privacyButton.Get(), _readButton.Get()})
            button->Clicked.Subscribe(*this, [this] { ShowPrivacy(); });
        _acceptButton->Clicked.Subscribe(*this, [this] { Accept(); });
    }

    void ShowPrivacy() const { _web->OpenPrivacyPolicy(); }

    void Accept() {
        Hide();
        _privacy->AcceptPrivacyPolicy();
    }

    Child<Button> _privacyButton{*this, "privacy"};
    Child<Button> _readButton{*this, "read"};
    Child<Button> _acceptButton{*this, "accept"};
    Inject<IPrivacyManager> _privacy;
    Inject<IWebManager> _web;
};

const ComponentType<PrivacyPopup> PrivacyPopupType;

}  // namespace velorun
