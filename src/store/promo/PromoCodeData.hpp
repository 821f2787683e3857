#pragma once

#include <string>

#include "core/products/Product.hpp"
#include "engine/data/Archive.hpp"

namespace velorun {

struct PromoCodeData : ProductLists {
    /// In lower case, or it can never be matched.
    std::string Code;

    void Describe(Archive& archive) {
        archive.Required("Code", Code);
        ProductLists::Describe(archive);
    }
};

/// The server's list. A code that does not read is dropped.
struct PromoCodesServerData {
    std::vector<PromoCodeData> PromoCodes;

    void Describe(Archive& archive) { archive.SkippingBad("PromoCodes", PromoCodes); }
};

}  // namespace velorun
