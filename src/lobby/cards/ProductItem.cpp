/*
 * Switches between two children so that at most one of them is active; without a product both are
 * off and neither is initialised.
 */
#include "lobby/cards/ProductItem.hpp"

namespace velorun {

const ComponentType<ProductItem> ProductItemType;

void ProductItem::Init(const std::optional<Product>& product) const {
    const Pack* pack = product ? product->As<Pack>() : nullptr;
    _pack->SetActive(pack != nullptr);
    _card->SetActive(product && !pack);
    if (product) pack ? _pack->Init(*pack, pack->Amount) : _card->Init(*product);
}

}  // namespace velorun
