/*
 * Builds the free-pack label, adding the count only above one: 3 adds x3, 1 adds nothing.
 */
#include "store/screen/StoreViews.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"

namespace velorun {

std::string FreePacksLabel(const ILocalizationManager& texts, int inStock) {
    return texts.GetText("free", true) + (inStock > 1 ? " x" + FormatWithCommas(inStock) : "");
}

}  // namespace velorun
