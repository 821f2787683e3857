/*
 * Turns a card on sale into a product and lists the fields that the archive handles.
 */
#include "store/rise/RiseStoreData.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {
namespace {

/// Low enough that the fifth purchase's price cannot overflow.
constexpr int HighestStartPrice = 100'000'000;

}  // namespace

Product RiseStoreItemData::Cards(int amount) const {
    if (ProductType == ProductType::Blueprint) return Blueprint{CarId, amount};
    return ImportPartCard{Rarity, SpecType, CarId, amount};
}

void RiseStoreItemData::Describe(Archive& archive) {
    archive("ProductType", ProductType);
    archive("CarId", CarId);
    archive("SpecType", SpecType);
    archive("Rarity", Rarity);
    // Price counts the copies sold as Stock - Available, so this range matters to it: with a start
    // price of 100 and 3 left, it gives 100 + 2 * 50 = 200.
    archive.Within("Available", Available, 0, Stock);
    archive.Within("StartPrice", StartPrice, 0, HighestStartPrice);
    archive.Derived("Price", Price());
    archive("CurrencyType", CurrencyType);
}

void RiseStoreData::Describe(Archive& archive) {
    archive.Count("RefreshCount", RefreshCount);
    archive("NewItemsTime", NewItemsTime);
    archive("Items", Items);
}

}  // namespace velorun
