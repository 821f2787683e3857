/*
 * Shows a car with its stars and spec rows, and routes a click on a row to whoever opened the
 * panel. Init hands each row a callback into the panel, which moves the selection first and then
 * calls the owner's action.
 */
#include "garage/panels/SpecsPanel.hpp"

#include "garage/IGarageManager.hpp"

namespace velorun {

const ComponentType<SpecsPanel> SpecsPanelType;

void SpecsPanel::Init(const CarConfig& config, RowAction onClick, bool useMaxed) {
    _onClick = std::move(onClick);
    _card->InitCar(config, 0);
    const int stars = int(config.Stars.size());
    // With useMaxed the star row is drawn full, say 5 of 5, whatever the player owns.
    _starsContainer->Init(useMaxed ? stars : _garage->GetStars(config.Id), stars);
    for (SpecItem* item : _specItems) {
        item->Init({config.Id, item->Type(), [this, item] { OnSpecItemClick(*item); }, useMaxed});
    }
}

void SpecsPanel::OnSpecItemClick(SpecItem& item) const {
    // Comparing addresses leaves just the clicked row selected.
    for (SpecItem* row : _specItems) row->SetSelected(row == &item);
    _onClick(item);
}

void SpecsPanel::EnterUpgradeMode(const SpecItem& clickedItem) const {
    for (SpecItem* row : _specItems) row->EnterUpgradeMode(row == &clickedItem);
}

void SpecsPanel::ExitUpgradeMode() const {
    for (SpecItem* row : _specItems) row->ExitUpgradeMode();
}

}  // namespace velorun
