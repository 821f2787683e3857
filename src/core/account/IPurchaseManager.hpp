#pragma once

#include <cstdint>

#include "core/products/ProductKinds.hpp"

namespace velorun {

class IPurchaseManager {
public:
    virtual ~IPurchaseManager() = default;

    /// Spends the amount, or else shows the player what is missing and gives false. A negative amount is refused.
    [[nodiscard]] virtual bool Purchase(std::int64_t amount, CurrencyType type) = 0;
};

}  // namespace velorun
