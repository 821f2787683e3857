#pragma once

#include "store/StoreConfig.hpp"

namespace velorun {

// The three departments whose goods are fixed by the configuration.

/// Tokens for real money.
class ITokenStoreHandler {
public:
    virtual ~ITokenStoreHandler() = default;

    virtual const std::vector<TokenStoreItemData>& GetItems() const = 0;
};

/// Coins for tokens.
class ICoinStoreHandler {
public:
    virtual ~ICoinStoreHandler() = default;

    virtual const std::vector<CoinStoreItemData>& GetItems() const = 0;
};

/// Packs, cards and currencies together, for real money.
class IBundleStoreHandler {
public:
    virtual ~IBundleStoreHandler() = default;

    virtual const StoreItemData& GetData(StoreItemId id) const = 0;
    virtual void Buy(StoreItemId id) = 0;
};

}  // namespace velorun
