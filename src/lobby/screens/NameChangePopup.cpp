/*
 * Sells a change of name for tokens. The field starts with the current name, each edit decides
 * whether the change button is active, and a click pays first, then sets the name and hides the
 * popup.
 */
#include "core/account/IAccountManager.hpp"
#include "core/account/IPurchaseManager.hpp"
#include "engine/ui/InputField.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class NameChangePopup final : public BasePopup {
    static constexpr int PriceInTokens = 30;

    void Prepare() override {
        BasePopup::Prepare();
        _price->SetText(std::to_string(PriceInTokens));
        _input->SetMaxLength(IAccountManager::LongestName);
        _input->SetText(_account->Name().Value());
        _input->Changed.Subscribe(*this, [this](const std::string& name) { NameChanged(name); });
        // The change is paid for, so it takes a click: the field's Enter does not make it.
        _changeButton->Clicked.Subscribe(*this, [this] { ChangeName(); });
    }

    // The current name, an empty one and one made only of spaces switch the button off.
    void NameChanged(const std::string& newName) const {
        _changeButton->SetActive(newName != _account->Name().Value() &&
                                 newName.find_first_not_of(' ') != std::string::npos);
    }

    void ChangeName() {
        // The button's state is checked before Purchase, so no tokens are asked for while it is
        // off. A refused purchase leaves the name and the popup as they were.
        if (!_changeButton->IsRunning() || !_purchases->Purchase(PriceInTokens, CurrencyType::Token)) return;
        _account->Name().Set(_input->Text());
        Hide();
    }

    Child<InputField> _input{*this, "name"};
    Child<Label> _price{*this, "price"};
    Child<Button> _changeButton{*this, "change"};
    Inject<IAccountManager> _account;
    Inject<IPurchaseManager> _purchases;
};

const ComponentType<NameChangePopup> NameChangePopupType;

}  // namespace velorun
