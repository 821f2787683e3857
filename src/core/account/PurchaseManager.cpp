/*
 * Spends from the account when the balance covers the amount, and otherwise opens that currency's
 * popup with the missing sum.
 */
#include "core/account/PurchaseManager.hpp"

#include "core/account/IAccountManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/NotEnoughCurrencyPopup.hpp"

namespace velorun {

bool PurchaseManager::Purchase(std::int64_t amount, CurrencyType type) {
    // `UseCurrency` would add a negative amount to the balance. Zero passes and counts as bought.
    if (amount < 0) return false;
    if (_account->HasCurrency(type, amount)) {
        _account->UseCurrency(type, amount);
        return true;
    }
    const auto init = [missing = _account->NeededCurrency(type, amount)](NotEnoughCurrencyPopup& popup) {
        popup.Init(missing);
    };
    if (type == CurrencyType::Token) {
        _popups->ShowPopup<NotEnoughTokenPopup>(init);
    } else {
        _popups->ShowPopup<NotEnoughCoinPopup>(init);
    }
    return false;
}

}  // namespace velorun
