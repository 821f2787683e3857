/*
 * Turns a server message's flat fields into a product to grant, and maps those fields to their
 * archive keys. ProductType decides which of the other reward fields count.
 */
#include "store/messages/CrmData.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

// With ProductType Blueprint and RewardAmount 5 the result is one Blueprint of CarId with amount
// 5, and CurrencyType, PackId, SpecType and Rarity are ignored. Callers must be ready for an empty
// list.
std::vector<Product> CrmData::Rewards() const {
    switch (ProductType) {
        case ProductType::Currency: return {Currency{CurrencyType, RewardAmount}};
        case ProductType::Blueprint: return {Blueprint{CarId, RewardAmount}};
        case ProductType::ImportPart: return {ImportPartCard{Rarity, SpecType, CarId, RewardAmount}};
        case ProductType::Pack: return {Pack{PackId, RewardAmount}};
        default: return {};
    }
}

// The quoted keys are the contract with the server's data, so renaming a member must leave its key
// alone.
void CrmData::Describe(Archive& archive) {
    archive("Id", Id);
    archive("ImageUrl", ImageUrl);
    archive("ButtonText", ButtonText);
    archive("ButtonTextKey", ButtonTextKey);
    archive("ButtonAction", ButtonAction);
    archive("ActionString", ActionString);
    archive("ProductType", ProductType);
    archive("CurrencyType", CurrencyType);
    archive("PackId", PackId);
    archive("CarId", CarId);
    archive("SpecType", SpecType);
    archive("Rarity", Rarity);
    // The one field with a range, since it becomes the amount of whichever product is granted.
    archive.Within("RewardAmount", RewardAmount, 0, Product::LargestAmount);
    archive("ShowType", ShowType);
    archive("RequireXpLevel", RequireXpLevel);
    archive("RequireGarageLevel", RequireGarageLevel);
    archive("Delay", Delay);
    archive("ShowOnlyOnLaunch", ShowOnlyOnLaunch);
    archive("HasCloseButton", HasCloseButton);
    archive("HasEnterButton", HasEnterButton);
}

}  // namespace velorun
