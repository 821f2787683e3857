/*
 * Fills both pages from the inventory once, when the screen is prepared, and from then on only
 * switches between them. Each tab is paired with its page in a list, and `SetContainer` walks the
 * whole list, so choosing one page also hides the other and resets its tab.
 */
#include "garage/screens/InventoryScreen.hpp"

#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "garage/inventory/IInventoryManager.hpp"

namespace velorun {

const ComponentType<InventoryScreen> InventoryScreenType;

void InventoryScreen::Prepare() {
    _blueprints->Init(_inventory->GetOrderedAvailableCards());
    _parts->Init(_inventory->GetOrderedAvailableEpicImportParts(), _inventory->GetAvailableImportParts());

    _buttonAndContainers = {{_blueprintsTab.Get(), _blueprints.Get()}, {_partsTab.Get(), _parts.Get()}};
    for (const ButtonAndContainer& tab : _buttonAndContainers) {
        // The lambda copies the pair, so a click does not depend on the vector's elements staying
        // in place.
        tab.Button->Clicked.Subscribe(*this, [this, tab] { SetContainer(tab); });
    }
    SetContainer(_buttonAndContainers.front());
}

void InventoryScreen::SetContainer(const ButtonAndContainer& chosen) const {
    for (const auto& [button, page] : _buttonAndContainers) {
        const bool current = page == chosen.Container;
        current ? page->Show() : page->Hide();
        button->GetNode().Get<Panel>()->SetColor(current ? Color::Black : Color::White);
        button->GetNode().GetInChildren<Label>()->SetColor(current ? Color::White : Color::Black);
    }
}

}  // namespace velorun
