#pragma once

#include "core/products/Product.hpp"

namespace velorun {

/// The one reward of a mission or a stage, in a field for each kind. Call `Describe` from the record's own.
struct RewardChoice {
    Blueprint BlueprintReward;
    ImportPartCard ImportPartReward;
    Pack PackReward;
    Currency CurrencyReward;

    /// The first of the four that has an amount, or else the currency.
    Product GetReward() const;

    void Describe(Archive& archive);
};

}  // namespace velorun
