/*
 * Reads a kind of pack with its drop rates, and checks the ranges of the numbers as they come in.
 * The rates become weights in PackManager's draw pool, so their upper limit also bounds how often
 * one entry is repeated there.
 */
#include "store/packs/PackConfig.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

void DropRate::Describe(Archive& archive) {
    archive.Required("Rarity", Rarity);
    // A weight, not a percentage: rates of 60 and 20 with one entry each give 80 slots, and so
    // chances of 3 in 4 and 1 in 4.
    archive.Within("Rate", Rate, 0, 100);
}

void CurrencyDropRate::Describe(Archive& archive) {
    archive.Required("Currency", Currency);
    archive.Within("Rate", Rate, 0, 100);
}

void PackConfig::Describe(Archive& archive) {
    // Without this check a missing id would pass as the default, Standard, and GetPack looks packs
    // up by id.
    archive.Required("Id", Id);
    archive("AvailabilityData", AvailabilityData);
    archive("ItemTitleTextKey", ItemTitleTextKey);
    archive("BuyTitleTextKey", BuyTitleTextKey);
    archive("BuyInfoTextKey", BuyInfoTextKey);
    archive("GuaranteedTextKey", GuaranteedTextKey);
    archive("GrantsTextKey", GrantsTextKey);
    archive("Priority", Priority);
    archive.Count("Price", Price);
    // At 0 the usual featured entries drop out of the pool. Those of more than 5 cards stay in,
    // with their weight of 1.
    archive.Within("FeaturedItemDropRate", FeaturedItemDropRate, 0, 100);
    archive.Count("CollectionBuyCount", CollectionBuyCount);
    archive("FeaturedBlueprints", FeaturedBlueprints);
    archive("Blueprints", Blueprints);
    archive("FeaturedImportParts", FeaturedImportParts);
    archive("ImportParts", ImportParts);
    archive("Currencies", Currencies);
    archive("BlueprintDropRates", BlueprintDropRates);
    archive("ImportPartsDropRates", ImportPartsDropRates);
    archive("CurrenciesDropRates", CurrenciesDropRates);
    archive("DropByGarageLevel", DropByGarageLevel);
    archive("SellInStore", SellInStore);
    archive("GetType", GetType);
    archive.Required("BgReference", BgReference);
    archive("StoreBgColor", StoreBgColor);
    archive("StoreBorderColor", StoreBorderColor);
}

}  // namespace velorun
