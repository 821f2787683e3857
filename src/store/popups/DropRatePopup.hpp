#pragma once

#include "core/products/ProductKinds.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class IGarageManager;
class IPackManager;

/// A pack's odds, for one card. Each row has a cell for every rarity or currency, named after it.
class DropRatePopup final : public BasePopup {
public:
    void Init(PackId id) const;

private:
    Child<Node> _featuredItemContainer{*this, "featured-rates"};
    Child<Node> _blueprintsContainer{*this, "blueprint-rates"};
    Child<Node> _importPartsContainer{*this, "part-rates"};
    Child<Node> _currenciesContainer{*this, "currency-rates"};
    Inject<IGarageManager> _garage;
    Inject<IPackManager> _packs;
};

}  // namespace velorun
