#pragma once

#include <string>
#include <vector>

#include "core/availability/AvailabilityData.hpp"
#include "core/products/Product.hpp"
#include "engine/data/Archive.hpp"
#include "store/StoreItemId.hpp"
#include "store/offers/LobbyStoreItemData.hpp"

namespace velorun {

/// In `StoreConfig::Items`, an item's name at the purchase service. In `BundleStoreConfig::Items`, a bundle's contents.
struct StoreItemData {
    StoreItemId Id = StoreItemId::None;
    ProductKind ProductType = ProductKind::Consumable;
    velorun::AvailabilityData AvailabilityData;
    std::string ProductIdGoogle;
    std::vector<Pack> Packs;
    std::vector<Blueprint> Blueprints;
    std::vector<ImportPartCard> ImportParts;
    std::vector<Currency> Currencies;

    /// In the order of the lists.
    std::vector<Product> Products() const;
    void Describe(Archive& archive);
};

enum class TokenOfferType { Default, HotDeal, BestValue };

struct TokenStoreItemData {
    StoreItemId Id = StoreItemId::None;
    TokenOfferType OfferType = TokenOfferType::Default;
    std::string BonusText;
    int Amount = 0;
    /// In dollars. Shown only until the purchase service has named the real price.
    float Price = 0;

    void Describe(Archive& archive);
};

struct CoinStoreItemData {
    std::string BonusText;
    int Amount = 0;
    /// In tokens.
    int Price = 0;

    void Describe(Archive& archive);
};

/// The first price of a card of this rarity, in either currency.
struct RisePriceData {
    velorun::Rarity Rarity = Rarity::Common;
    int Coins = 0;
    int Tokens = 0;

    void Describe(Archive& archive);
};

struct RiseStoreConfig {
    std::vector<RisePriceData> CarPrices;
    std::vector<RisePriceData> ImportPartPrices;

    void Describe(Archive& archive);
};

/// A department that is only a list.
template <class Item>
struct ShelfConfig {
    std::vector<Item> Items;

    void Describe(Archive& archive) { archive("Items", Items); }
};

using TokenStoreConfig = ShelfConfig<TokenStoreItemData>;
using CoinStoreConfig = ShelfConfig<CoinStoreItemData>;
using BundleStoreConfig = ShelfConfig<StoreItemData>;
using LobbyStoreConfig = ShelfConfig<LobbyStoreItemData>;

struct StoreConfig {
    /// Everything that the store screen sells for real money.
    std::vector<StoreItemData> Items;
    velorun::RiseStoreConfig RiseStoreConfig;
    velorun::TokenStoreConfig TokenStoreConfig;
    velorun::CoinStoreConfig CoinStoreConfig;
    velorun::BundleStoreConfig BundleStoreConfig;
    velorun::LobbyStoreConfig LobbyStoreConfig;

    const StoreItemData& GetItem(StoreItemId id) const { return ItemIn(Items, id); }
    const StoreItemData& GetBundle(StoreItemId id) const { return ItemIn(BundleStoreConfig.Items, id); }
    void Describe(Archive& archive);

private:
    static const StoreItemData& ItemIn(const std::vector<StoreItemData>& items, StoreItemId id);
};

}  // namespace velorun
