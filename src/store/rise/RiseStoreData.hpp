#pragma once

#include <vector>

#include "core/preferences/Serialized.hpp"
#include "core/products/Product.hpp"

namespace velorun {

/// One card on sale.
struct RiseStoreItemData {
    static constexpr int Stock = 5;

    /// A blueprint or an import part.
    velorun::ProductType ProductType = ProductType::Currency;
    velorun::CarId CarId = CarId::Camry;
    velorun::SpecType SpecType = SpecType::TopSpeed;
    velorun::Rarity Rarity = Rarity::Common;
    int Available = Stock;
    int StartPrice = 0;
    velorun::CurrencyType CurrencyType = CurrencyType::Coin;

    /// Each purchase adds half the start price.
    int Price() const { return StartPrice + (Stock - Available) * (StartPrice / 2); }
    Product Cards(int amount) const;

    void Describe(Archive& archive);
};

struct RiseStoreData {
    /// Paid refreshes since the last renewal.
    int RefreshCount = 0;
    SerializedDateTime NewItemsTime;
    std::vector<RiseStoreItemData> Items;

    void Describe(Archive& archive);
};

}  // namespace velorun
