/*
 * Holds what both inventory pages share: the container, the empty note, the card scale and the
 * switch for the whole page. Each page adds an `Init` that feeds its own kind of entry through
 * `AddCard`.
 */
#pragma once

#include <vector>

#include "garage/inventory/Inventory.hpp"
#include "lobby/cards/Card.hpp"

namespace velorun {

/// One page of cards. Until it has a card it says where they come from.
class InventoryScreenContainer : public Component {
public:
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }

protected:
    Card& AddCard() const;

private:
    void Read(const Attributes& attributes) override { attributes("item-scale", _itemScale); }

    Child<Node> _container{*this, "cards"};
    Child<Node> _emptyNote{*this, "empty"};
    // Applied to both axes of a new card; 1 leaves it at its own size.
    float _itemScale = 1;
};

class BlueprintsContainer final : public InventoryScreenContainer {
public:
    void Init(const std::vector<Inventory::Car>& items) const;
};

class ImportPartsContainer final : public InventoryScreenContainer {
public:
    // `parts` is taken by value because it is sorted, which leaves the caller's list alone.
    void Init(const std::vector<Inventory::Car>& epicParts, std::vector<Inventory::ImportPart> parts) const;
};

}  // namespace velorun
