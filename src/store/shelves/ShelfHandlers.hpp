/*
 * Serves the goods of three store departments straight from the injected StoreConfig, without a
 * copy of its own. The token and bundle handlers also subscribe to the store's purchases in
 * Initialize, so nothing is handed over before that has run.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "store/shelves/IShelfHandlers.hpp"

namespace velorun {

class IAccountManager;
class IPendingRewards;
class IStoreManager;

class TokenStoreHandler final : public ITokenStoreHandler, public Service {
public:
    void Initialize() override;
    const std::vector<TokenStoreItemData>& GetItems() const override { return _config->TokenStoreConfig.Items; }

private:
    Inject<StoreConfig> _config;
    Inject<IAccountManager> _account;
    Inject<IStoreManager> _store;
};

// Has no Initialize because it listens to no purchases; it only lists what the configuration
// offers.
class CoinStoreHandler final : public ICoinStoreHandler, public Service {
public:
    const std::vector<CoinStoreItemData>& GetItems() const override { return _config->CoinStoreConfig.Items; }

private:
    Inject<StoreConfig> _config;
};

class BundleStoreHandler final : public IBundleStoreHandler, public Service {
public:
    void Initialize() override;
    const StoreItemData& GetData(StoreItemId id) const override { return _config->GetBundle(id); }
    void Buy(StoreItemId id) override;

private:
    Inject<StoreConfig> _config;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IStoreManager> _store;
};

}  // namespace velorun
