#pragma once

#include <string>
#include <vector>

#include "core/availability/AvailabilityData.hpp"
#include "core/products/Product.hpp"
#include "engine/math/Color.hpp"

namespace velorun {

enum class PackGetType { Buy, HourlyPack, Ad, LimitedTime };

/// A rate is the weight of each entry of that kind in the draw.
struct DropRate {
    velorun::Rarity Rarity = Rarity::Common;
    int Rate = 0;

    void Describe(Archive& archive);
};

struct CurrencyDropRate {
    CurrencyType Currency = CurrencyType::Coin;
    int Rate = 0;

    void Describe(Archive& archive);
};

/// One kind of pack, under the label "pack_config". Opening a pack draws one card.
struct PackConfig {
    PackId Id = PackId::Standard;
    velorun::AvailabilityData AvailabilityData;
    std::string ItemTitleTextKey;
    std::string BuyTitleTextKey;
    std::string BuyInfoTextKey;
    std::string GuaranteedTextKey;
    std::string GrantsTextKey;
    /// Higher comes first.
    int Priority = 0;
    /// In tokens.
    int Price = 0;
    int FeaturedItemDropRate = 0;
    /// Opening this many at once is sure to give a featured card.
    int CollectionBuyCount = 10;
    std::vector<Blueprint> FeaturedBlueprints;
    std::vector<Blueprint> Blueprints;
    std::vector<ImportPartCard> FeaturedImportParts;
    std::vector<ImportPartCard> ImportParts;
    std::vector<Currency> Currencies;
    std::vector<DropRate> BlueprintDropRates;
    std::vector<DropRate> ImportPartsDropRates;
    std::vector<CurrencyDropRate> CurrenciesDropRates;
    /// Limits the ordinary blueprints to the cars of the garage levels reached.
    bool DropByGarageLevel = false;
    bool SellInStore = false;
    PackGetType GetType = PackGetType::Buy;
    std::string BgReference;
    Color StoreBgColor{0.5F, 0.5F, 0.5F, 1};
    Color StoreBorderColor{0.5F, 0.5F, 0.5F, 1};

    bool HasFeaturedItems() const { return !FeaturedBlueprints.empty() || !FeaturedImportParts.empty(); }
    void Describe(Archive& archive);
};

}  // namespace velorun
