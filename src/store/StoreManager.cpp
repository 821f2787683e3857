/*
 * Connects the purchase service to the rest of the game: it binds the store handlers, builds the
 * product catalogue once the server data is there, and turns purchase events into commands that
 * others subscribe to. Control runs from Initialize through StartCore and the wait for server data
 * to OpenForBusiness, whose Connect call names this object as the listener for results. Prices and
 * purchases for money depend on _initialized, which OnInitialized sets. BuyCoins stands apart,
 * since it spends tokens and does not touch the service.
 */
#include "store/StoreManager.hpp"

#include <algorithm>

#include "core/account/IAccountManager.hpp"
#include "core/account/IPurchaseManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/remote/ServerData.hpp"
#include "engine/base/Log.hpp"
#include "lobby/popups/DialogPopup.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "store/StoreConfig.hpp"
#include "store/cardpacks/CardPackStoreHandler.hpp"
#include "store/offers/LobbyStoreHandler.hpp"
#include "store/rise/RiseStoreHandler.hpp"
#include "store/shelves/ShelfHandlers.hpp"

namespace velorun {

// The velorun:: prefix is needed because this class has methods with the same names, which would
// otherwise hide the handler classes.
void StoreManager::Initialize() {
    _handlers.Bind<velorun::RiseStoreHandler, IRiseStoreHandler>();
    _handlers.Bind<velorun::CardPackStoreHandler, ICardPackStoreHandler>();
    _handlers.Bind<velorun::TokenStoreHandler, ITokenStoreHandler>();
    _handlers.Bind<velorun::CoinStoreHandler, ICoinStoreHandler>();
    _handlers.Bind<velorun::BundleStoreHandler, IBundleStoreHandler>();
    _handlers.Bind<velorun::LobbyStoreHandler, ILobbyStoreHandler>();
    _handlers.Start();

    _service->StartCore(*this, "production", [this](const std::string& error) {
        // An error is logged and no more: the wait for server data begins either way, so the lobby
        // store still gets its items.
        if (!error.empty()) Log::Error("{}", error);
        _server->Data().WhenTrue(*this, [this] { OpenForBusiness(); });
    });
}

void StoreManager::Dispose() {
    _handlers.Dispose();
}

void StoreManager::OpenForBusiness() {
    // Comes first because the second loop below reads its offers from the handler that is filled
    // here.
    LobbyStoreHandler().Init(_server->Data().Value()->LobbyStoreItems);

    std::vector<CatalogueProduct> catalogue;
    for (const StoreItemData& item : _config->Items) catalogue.push_back({item.ProductIdGoogle, item.ProductType});
    for (const LobbyStoreItemData* offer : LobbyStoreHandler().Items()) {
        // Offers that are not sold for real money stay out, as the catalogue goes to the purchase
        // service alone.
        if (offer->IsForRealMoney()) catalogue.push_back({offer->ProductId(), offer->ProductType});
    }
    _service->Connect(std::move(catalogue), *this);
    // Set without waiting for OnInitialized, so IsReady can be true while GetPrice still returns
    // an empty text.
    _isReady.Set(true);
}

IRiseStoreHandler& StoreManager::RiseStoreHandler() const {
    return _handlers.Resolve<IRiseStoreHandler>();
}

ICardPackStoreHandler& StoreManager::CardPackStoreHandler() const {
    return _handlers.Resolve<ICardPackStoreHandler>();
}

ITokenStoreHandler& StoreManager::TokenStoreHandler() const {
    return _handlers.Resolve<ITokenStoreHandler>();
}

ICoinStoreHandler& StoreManager::CoinStoreHandler() const {
    return _handlers.Resolve<ICoinStoreHandler>();
}

IBundleStoreHandler& StoreManager::BundleStoreHandler() const {
    return _handlers.Resolve<IBundleStoreHandler>();
}

ILobbyStoreHandler& StoreManager::LobbyStoreHandler() const {
    return _handlers.Resolve<ILobbyStoreHandler>();
}

void StoreManager::BuyCoins(std::int64_t cost, std::int64_t amount, const Action& onSuccess, const Action& onFail) {
    if (_purchases->Purchase(cost, CurrencyType::Token)) {
        if (onSuccess) onSuccess();
        _account->AddCurrency(CurrencyType::Coin, amount);
    } else if (onFail) {
        onFail();
    }
}

std::string StoreManager::GetPrice(StoreItemId id) const {
    return GetPrice(_config->GetItem(id).ProductIdGoogle);
}

std::string StoreManager::GetPrice(const std::string& productId) const {
    return _initialized.Value() ? _service->PriceText(productId) : "";
}

void StoreManager::Buy(StoreItemId id) {
    Buy(_config->GetItem(id).ProductIdGoogle);
}

// Before OnInitialized, a call goes straight to the failure popup. The popup's retry comes back
// here, so the state is checked afresh at each try.
void StoreManager::Buy(const std::string& productId) {
    _initialized.Value() ? _service->Purchase(productId) : OnPurchaseFailed(productId, PurchaseFailure::Unavailable);
}

void StoreManager::OnInitialized() {
    _initialized.Set(true);
    Log::Debug("Store Initialized");
}

void StoreManager::OnInitializeFailed(const std::string& reason) {
    Log::Warning("nothing can be bought for money in this run: {}", reason);
}

// Purchased fires for products listed in the config only. A lobby offer whose product is not among
// them is reported through PurchasingComplete alone, so whoever grants such offers has to listen
// there.
PurchaseProcessing StoreManager::ProcessPurchase(const PurchaseEvent& purchase) {
    const auto item = std::ranges::find(_config->Items, purchase.ProductId, &StoreItemData::ProductIdGoogle);
    if (item != _config->Items.end()) _purchased.Execute(item->Id);
    _purchasingComplete.Execute(purchase);
    // The handlers have by now granted the goods or recorded them as owed.
    return PurchaseProcessing::Complete;
}

// The product id is captured by copy in both lambdas, because the player may press the retry
// button long after the caller's string is gone.
void StoreManager::OnPurchaseFailed(const std::string& productId, PurchaseFailure /*reason*/) {
    _popups->ShowPopup<DialogPopup>([this, productId](DialogPopup& dialog) {
        dialog.Init(_localization->GetText("purchase_failed_popup_title"),
                    _localization->GetText("purchase_failed_popup_message"), _localization->GetText("cancel"),
                    _localization->GetText("try_again"), {}, dialog.HideThen([this, productId] { Buy(productId); }));
    });
}

}  // namespace velorun
