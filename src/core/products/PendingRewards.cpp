/*
 * Keeps a saved list of debts, each a group of products, until they are granted. Owe adds a debt,
 * Show opens a popup for it, and SettleNext grants its products one by one. Each change to a debt
 * is stored again, so the record matches what is still owed.
 */
#include "core/products/PendingRewards.hpp"

#include <algorithm>

#include "core/flow/IGameManager.hpp"
#include "core/products/IRewardManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "store/rewards/RewardsPopup.hpp"

namespace velorun {

void PendingRewards::Initialize() {
    Load();
    for (const auto& products : _repository) {
        if (!products.empty()) _debts[++_lastDebt] = products;
        _leftOver.insert(_lastDebt);
    }
    _game->OnGameUnloaded.Subscribe(*this, [this] {
        // The list is emptied before anything is shown, so each debt is taken from it once.
        for (const Debt debt : std::exchange(_afterRace, {})) Show(debt);
    });
}

void PendingRewards::GiveAfterRace(std::vector<Product> products) {
    const Debt debt = Owe(std::move(products));
    _game->IsGameLoaded ? _afterRace.push_back(debt) : Show(debt);
}

IPendingRewards::Debt PendingRewards::Owe(std::vector<Product> products) {
    ++_lastDebt;
    std::erase_if(products, [](const Product& product) { return product.Amount() <= 0; });
    // A debt with nothing of value still gets a number but no entry, so Show and SettleNext ignore
    // it.
    if (!products.empty()) _debts[_lastDebt] = std::move(products);
    Store();
    return _lastDebt;
}

void PendingRewards::Show(Debt debt) {
    // The insert fails for a debt already on show, which prevents a second popup for it.
    if (!_debts.contains(debt) || !_onShow.insert(debt).second) return;
    _popups->ShowPopup<RewardsPopup>([this, debt](RewardsPopup& popup) {
        popup.Init(debt);
        // However the popup is made to close, the player gets the rest.
        popup.OnHide.Subscribe(*this, [this, debt] {
            // Grants only what the popup has not settled itself.
            Settle(debt);
            _onShow.erase(debt);
        });
    });
}

void PendingRewards::ShowAll() {
    // Loops over a copy, so the loop holds even if showing a debt changes the map.
    for (const auto& [debt, products] : std::map(_debts)) Show(debt);
}

bool PendingRewards::HasLeftOverToShow() const {
    return std::ranges::any_of(_leftOver,
                               [this](Debt debt) { return _debts.contains(debt) && !_onShow.contains(debt); });
}

std::vector<Product> PendingRewards::Owed(Debt debt) const {
    return _debts.contains(debt) ? _debts.at(debt) : std::vector<Product>();
}

void PendingRewards::SettleNext(Debt debt) {
    const auto owed = _debts.find(debt);
    if (owed == _debts.end()) return;
    // A copy, because the erase below destroys the original.
    const Product product = owed->second.front();
    owed->second.erase(owed->second.begin());
    // Empty debts are removed, so any debt found in the map has a first product.
    if (owed->second.empty()) _debts.erase(owed);
    Store();
    // Comes last, so a call back into this class from here finds the product already struck off.
    _rewards->Reward({product});
}

void PendingRewards::ReplaceNext(Debt debt, std::vector<Product> products) {
    const auto owed = _debts.find(debt);
    if (owed == _debts.end()) return;
    std::erase_if(products, [](const Product& product) { return product.Amount() <= 0; });
    owed->second.erase(owed->second.begin());
    // The new products go in front of the rest: replacing the pack in [pack, coins] with two cards
    // gives [card, card, coins]. If none has a positive amount, the first product is simply
    // dropped.
    owed->second.insert(owed->second.begin(), products.begin(), products.end());
    if (owed->second.empty()) _debts.erase(owed);
    Store();
}

void PendingRewards::Store() {
    _repository.clear();
    // Debt numbers aren't saved; Initialize hands out new ones in the same order.
    for (const auto& [debt, products] : _debts) _repository.push_back(products);
    Save();
}

}  // namespace velorun
