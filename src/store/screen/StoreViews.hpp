#pragma once

#include <string>

#include "core/products/ProductKinds.hpp"

namespace velorun {

// What the store's tiles and popups word and draw alike.

class ILocalizationManager;

/// "FREE", or "FREE x3" when several packs are in stock.
std::string FreePacksLabel(const ILocalizationManager& texts, int inStock);

/// The text key of what a single card on sale is.
inline const char* CardKindKey(ProductType type) {
    return type == ProductType::Blueprint ? "blueprint" : "import_part";
}

inline const char* CurrencyIcon(CurrencyType currency) {
    return currency == CurrencyType::Token ? "ui/token" : "ui/coin";
}

}  // namespace velorun
