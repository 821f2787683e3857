#pragma once

#include <optional>

#include "lobby/cards/Card.hpp"
#include "store/packs/PackItem.hpp"

namespace velorun {

/// A cell that shows any product: a pack as its tile, anything else as a card.
class ProductItem final : public Component {
public:
    /// With no product it is empty.
    void Init(const std::optional<Product>& product) const;
    void SetPackInfoButtonActive(bool active) const { _pack->SetInfoButtonActive(active); }

private:
    Child<Card> _card{*this, "card"};
    Child<PackItem> _pack{*this, "pack"};
};

}  // namespace velorun
