/*
 * Fills the token and coin sections with their offers. CurrencyStore finds the tiles already in
 * the template and pairs them with the offers by position, and each tile class says through Offers
 * where its list comes from. The shared base shows amount, bonus and price, while the derived
 * tiles decide what a tap buys: tokens by item id, coins by price and amount.
 */
#include "core/localization/ILocalizationManager.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/widgets/TextWithMark.hpp"
#include "store/IStoreManager.hpp"
#include "store/shelves/IShelfHandlers.hpp"

namespace velorun {

/// A pile of tokens or coins, with its bonus and its price.
class CurrencyStoreItem : public Component {
protected:
    void ShowOffer(int amount, const std::string& bonus, std::string price) const {
        _amountText->SetText(FormatWithCommas(amount));
        _bonusText->SetText(_localization->GetFormattedUpperText("store_bonus", bonus));
        // An offer without a bonus text hides the label, which would otherwise show the bare
        // wording around it.
        _bonusText->SetActive(!bonus.empty());
        _buyButton->SetText(std::move(price));
    }

    Child<Button> _buyButton{*this, "buy"};
    Inject<IStoreManager> _store;

private:
    Child<TextWithMark> _amountText{*this, "amount"};
    Child<Label> _bonusText{*this, "bonus"};
    Inject<ILocalizationManager> _localization;
};

class TokenStoreItem final : public CurrencyStoreItem {
public:
    static const auto& Offers(const IStoreManager& store) { return store.TokenStoreHandler().GetItems(); }

    void Init(const TokenStoreItemData& data) {
        // The configured price in dollars stands until the store is initialized, when the store's
        // own price for the item replaces it.
        ShowOffer(data.Amount, data.BonusText, fmt::format("${}", data.Price));
        _bestValueObject->SetActive(data.OfferType == TokenOfferType::BestValue);
        _hotDealObject->SetActive(data.OfferType == TokenOfferType::HotDeal);
        _store->Initialized().WhenTrue(*this, [this, id = data.Id] { _buyButton->SetText(_store->GetPrice(id)); });
        _buyButton->Clicked.Subscribe(*this, [this, id = data.Id] { _store->Buy(id); });
    }

private:
    Child<Node> _bestValueObject{*this, "best-value"};
    Child<Node> _hotDealObject{*this, "hot-deal"};
};

class CoinStoreItem final : public CurrencyStoreItem {
public:
    static const auto& Offers(const IStoreManager& store) { return store.CoinStoreHandler().GetItems(); }

    void Init(const CoinStoreItemData& data) {
        ShowOffer(data.Amount, data.BonusText, FormatWithCommas(data.Price));
        // The offer is copied into the callback, so a later tap does not depend on the reference
        // passed to Init.
        _buyButton->Clicked.Subscribe(*this, [this, data] { _store->BuyCoins(data.Price, data.Amount); });
    }
};

/// Gives the template's tiles the configuration's offers, in order.
template <class Tile>
class CurrencyStore : public Component {
    void Prepare() override {
        const auto& offers = Tile::Offers(*_store);
        const std::vector<Tile*> tiles = GetNode().template GetAllInChildren<Tile>();
        // Both lists are walked by the number of tiles: with 5 tiles and 3 offers the last 2 tiles
        // are hidden, and with 5 tiles and 7 offers the last 2 offers are not shown.
        for (size_t i = 0; i < tiles.size(); ++i)
            i < offers.size() ? tiles[i]->Init(offers[i]) : tiles[i]->SetActive(false);
    }

    Inject<IStoreManager> _store;
};

class TokenStore final : public CurrencyStore<TokenStoreItem> {};
class CoinStore final : public CurrencyStore<CoinStoreItem> {};

const ComponentType<TokenStoreItem> TokenStoreItemType;
const ComponentType<CoinStoreItem> CoinStoreItemType;
const ComponentType<TokenStore> TokenStoreType;
const ComponentType<CoinStore> CoinStoreType;

}  // namespace velorun
