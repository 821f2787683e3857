/*
 * Describes the store's configuration to an archive, field by field, and looks items up in it by
 * id. Each struct names its own fields, while StoreConfig names the departments that hold them.
 * The names in quotes are the keys of the data, so renaming one means changing the data too.
 */
#include "store/StoreConfig.hpp"

#include <algorithm>

namespace velorun {

// Builds a new list at each call: packs come first, then blueprints, import parts and currencies.
// Empty lists add nothing.
std::vector<Product> StoreItemData::Products() const {
    std::vector<Product> products(Packs.begin(), Packs.end());
    products.insert(products.end(), Blueprints.begin(), Blueprints.end());
    products.insert(products.end(), ImportParts.begin(), ImportParts.end());
    products.insert(products.end(), Currencies.begin(), Currencies.end());
    return products;
}

void StoreItemData::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive("ProductType", ProductType);
    archive("AvailabilityData", AvailabilityData);
    archive("ProductIdGoogle", ProductIdGoogle);
    archive("Packs", Packs);
    archive("Blueprints", Blueprints);
    archive("ImportParts", ImportParts);
    archive("Currencies", Currencies);
}

void TokenStoreItemData::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive("OfferType", OfferType);
    archive("BonusText", BonusText);
    archive.Count("Amount", Amount);
    archive("Price", Price);
}

void CoinStoreItemData::Describe(Archive& archive) {
    archive("BonusText", BonusText);
    archive.Count("Amount", Amount);
    archive.Count("Price", Price);
}

void RisePriceData::Describe(Archive& archive) {
    archive.Required("Rarity", Rarity);
    archive.Count("Coins", Coins);
    archive.Count("Tokens", Tokens);
}

void RiseStoreConfig::Describe(Archive& archive) {
    archive("CarPrices", CarPrices);
    archive("ImportPartPrices", ImportPartPrices);
    // This must come after both lists are described, as it checks what they hold. Each rarity
    // needs an entry in both: one priced for cars but not for import parts fails. Duplicates pass,
    // since only a count of zero is refused.
    for (const Rarity rarity : EnumValues<Rarity>()) {
        for (const auto* prices : {&CarPrices, &ImportPartPrices}) {
            if (std::ranges::count(*prices, rarity, &RisePriceData::Rarity) == 0)
                archive.Fail("a price for " + std::string(EnumName(rarity)) + " is missing");
        }
    }
}

// The first match wins when an id is listed twice, and an unknown id throws. The reference points
// into `items`, so it lasts only while that list is unchanged.
const StoreItemData& StoreConfig::ItemIn(const std::vector<StoreItemData>& items, StoreItemId id) {
    const auto item = std::ranges::find(items, id, &StoreItemData::Id);
    if (item == items.end()) throw ContentError("config/StoreConfig.json", "there is no " + std::string(EnumName(id)));
    return *item;
}

void StoreConfig::Describe(Archive& archive) {
    archive("Items", Items);
    archive.Required("RiseStoreConfig", RiseStoreConfig);
    archive("TokenStoreConfig", TokenStoreConfig);
    archive("CoinStoreConfig", CoinStoreConfig);
    archive("BundleStoreConfig", BundleStoreConfig);
    archive("LobbyStoreConfig", LobbyStoreConfig);
}

}  // namespace velorun
