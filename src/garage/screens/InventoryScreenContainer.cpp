/*
 * Turns inventory entries into cards, each instantiated in the page's container and then told what
 * to show. `AddCard` hides the empty note, so a page given no entries keeps it. Cards are only
 * ever added here, so `Init` is for a page that has none yet.
 */
#include "garage/screens/InventoryScreenContainer.hpp"

#include <algorithm>
#include <functional>

namespace velorun {

const ComponentType<BlueprintsContainer> BlueprintsContainerType;
const ComponentType<ImportPartsContainer> ImportPartsContainerType;

Card& InventoryScreenContainer::AddCard() const {
    _emptyNote->SetActive(false);
    Card& card = Instantiate<Card>(*_container);
    card.GetNode().Scale = {_itemScale, _itemScale};
    return card;
}

void BlueprintsContainer::Init(const std::vector<Inventory::Car>& items) const {
    for (const Inventory::Car& car : items) AddCard().InitCar(car.Id, car.AvailableCards);
}

void ImportPartsContainer::Init(const std::vector<Inventory::Car>& epicParts,
                                std::vector<Inventory::ImportPart> parts) const {
    for (const Inventory::Car& car : epicParts) AddCard().InitEpicImportPart(car.Id, car.AvailableEpicImportCards);
    // Pairs compare by rarity first, then by spec type, both from high to low: (1, 0), (2, 1), (2,
    // 3) becomes (2, 3), (2, 1), (1, 0).
    std::ranges::stable_sort(parts, std::greater(),
                             [](const auto& part) { return std::pair(part.Rarity, part.SpecType); });
    for (const Inventory::ImportPart& part : parts) AddCard().InitImportPart(part.Rarity, part.SpecType, part.Count);
}

}  // namespace velorun
