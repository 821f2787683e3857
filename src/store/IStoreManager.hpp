#pragma once

#include <cstdint>
#include <string>

#include "engine/reactive/ReactiveProperty.hpp"
#include "engine/time/Timers.hpp"
#include "platform/purchases/IPurchaseService.hpp"
#include "store/StoreItemId.hpp"

namespace velorun {

class IBundleStoreHandler;
class ICardPackStoreHandler;
class ICoinStoreHandler;
class ILobbyStoreHandler;
class IRiseStoreHandler;
class ITokenStoreHandler;

/// The one gateway to real-money purchases, and the owner of the store's six departments.
class IStoreManager {
public:
    virtual ~IStoreManager() = default;

    /// Every accepted purchase, after `Purchased`.
    virtual const ReactiveCommand<PurchaseEvent>& PurchasingComplete() const = 0;
    /// An accepted purchase of one of the store screen's items. Its goods are granted, or owed, before this returns.
    virtual const ReactiveCommand<StoreItemId>& Purchased() const = 0;
    /// The purchase service has answered, so prices are known.
    virtual const ReactiveProperty<bool>& Initialized() const = 0;
    /// The offers are listed and the catalogue is with the purchase service.
    virtual const ReactiveProperty<bool>& IsReady() const = 0;

    // There from the start step on.
    virtual IRiseStoreHandler& RiseStoreHandler() const = 0;
    virtual ICardPackStoreHandler& CardPackStoreHandler() const = 0;
    virtual ITokenStoreHandler& TokenStoreHandler() const = 0;
    virtual ICoinStoreHandler& CoinStoreHandler() const = 0;
    virtual IBundleStoreHandler& BundleStoreHandler() const = 0;
    virtual ILobbyStoreHandler& LobbyStoreHandler() const = 0;

    /// Pays `cost` tokens for `amount` coins.
    virtual void BuyCoins(std::int64_t cost, std::int64_t amount, const Action& onSuccess = {},
                          const Action& onFail = {}) = 0;

    /// Empty until `Initialized`.
    virtual std::string GetPrice(StoreItemId id) const = 0;
    virtual std::string GetPrice(const std::string& productId) const = 0;
    /// A purchase that fails, is cancelled or cannot start yet ends in a dialog that offers another try.
    virtual void Buy(StoreItemId id) = 0;
    virtual void Buy(const std::string& productId) = 0;
};

}  // namespace velorun
