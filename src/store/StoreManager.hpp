/*
 * Declares the class that is at once the store interface for the game, the listener for the
 * purchase service and a service with its own start and end. It keeps two separate states, one for
 * the offers and catalogue and one for the connection to the purchase service. The handlers live
 * in a container of its own, which Initialize fills and Dispose empties of use.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "store/IStoreManager.hpp"

namespace velorun {

class IAccountManager;
class ILocalizationManager;
class IPopupManager;
class IPurchaseManager;
class IServerManager;
struct StoreConfig;

class StoreManager final : public IStoreManager, public IPurchaseListener, public Service {
public:
    void Initialize() override;
    void Dispose() override;

    const ReactiveCommand<PurchaseEvent>& PurchasingComplete() const override { return _purchasingComplete; }
    const ReactiveCommand<StoreItemId>& Purchased() const override { return _purchased; }
    const ReactiveProperty<bool>& Initialized() const override { return _initialized; }
    const ReactiveProperty<bool>& IsReady() const override { return _isReady; }

    // This getter and the five below resolve from _handlers, so they need the binds made in
    // Initialize.
    IRiseStoreHandler& RiseStoreHandler() const override;
    ICardPackStoreHandler& CardPackStoreHandler() const override;
    ITokenStoreHandler& TokenStoreHandler() const override;
    ICoinStoreHandler& CoinStoreHandler() const override;
    IBundleStoreHandler& BundleStoreHandler() const override;
    ILobbyStoreHandler& LobbyStoreHandler() const override;

    void BuyCoins(std::int64_t cost, std::int64_t amount, const Action& onSuccess, const Action& onFail) override;
    std::string GetPrice(StoreItemId id) const override;
    std::string GetPrice(const std::string& productId) const override;
    void Buy(StoreItemId id) override;
    void Buy(const std::string& productId) override;

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    PurchaseProcessing ProcessPurchase(const PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) override;

private:
    // Reads the server data without a check, so it may run only after that data has arrived.
    void OpenForBusiness();

    Inject<StoreConfig> _config;
    Inject<IAccountManager> _account;
    Inject<ILocalizationManager> _localization;
    Inject<IPopupManager> _popups;
    Inject<IPurchaseManager> _purchases;
    Inject<IPurchaseService> _service;
    Inject<IServerManager> _server;
    ReactiveCommand<PurchaseEvent> _purchasingComplete;
    // Fires before _purchasingComplete for the same purchase.
    ReactiveCommand<StoreItemId> _purchased;
    // Nothing sets it back to false once the service has connected.
    ReactiveProperty<bool> _initialized;
    ReactiveProperty<bool> _isReady;
    // Takes the container of the scope that is current during construction, so a StoreManager has
    // to be created while a scope is active.
    Container _handlers{Container::Scope::Current()->container};
};

}  // namespace velorun
