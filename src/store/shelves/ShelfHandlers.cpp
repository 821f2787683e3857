/*
 * Hands over what was bought once the store's Purchased signal reports its id: tokens go straight
 * onto the account, a bundle's products to the pending rewards. Both handlers hear of each
 * purchase and pass over ids that their own list lacks.
 */
#include "store/shelves/ShelfHandlers.hpp"

#include <algorithm>

#include "core/account/IAccountManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "store/IStoreManager.hpp"

namespace velorun {

void TokenStoreHandler::Initialize() {
    _store->Purchased().Subscribe(*this, [this](StoreItemId id) {
        const auto item = std::ranges::find(GetItems(), id, &TokenStoreItemData::Id);
        if (item != GetItems().end()) _account->AddCurrency(CurrencyType::Token, item->Amount);
    });
}

void BundleStoreHandler::Initialize() {
    _store->Purchased().Subscribe(*this, [this](StoreItemId id) {
        const auto& bundles = _config->BundleStoreConfig.Items;
        const auto bundle = std::ranges::find(bundles, id, &StoreItemData::Id);
        if (bundle != bundles.end()) _pendingRewards->Give(bundle->Products());
    });
}

// Gives nothing itself; the products follow from the subscription in Initialize.
void BundleStoreHandler::Buy(StoreItemId id) {
    _store->Buy(id);
}

}  // namespace velorun
