/*
 * Reduces four optional reward fields to one product, and reads or writes them under fixed keys.
 */
#include "core/products/RewardChoice.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

Product RewardChoice::GetReward() const {
    // An amount of 0 marks a field as unused. With 0 blueprints, 0 parts, 2 packs and 50 coins,
    // the packs win and the coins are ignored. With four zeros the result is a currency of amount
    // 0, not an empty value.
    if (BlueprintReward.Amount > 0) return BlueprintReward;
    if (ImportPartReward.Amount > 0) return ImportPartReward;
    if (PackReward.Amount > 0) return PackReward;
    return CurrencyReward;
}

void RewardChoice::Describe(Archive& archive) {
    archive("BlueprintReward", BlueprintReward);
    archive("ImportPartReward", ImportPartReward);
    archive("PackReward", PackReward);
    archive("CurrencyReward", CurrencyReward);
}

}  // namespace velorun
