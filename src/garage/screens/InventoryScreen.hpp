#pragma once

#include "engine/ui/Button.hpp"
#include "garage/screens/InventoryScreenContainer.hpp"
#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

class IInventoryManager;

/// The cards that the player holds: blueprints on one tab, import parts on the other.
class InventoryScreen final : public BaseScreen {
    struct ButtonAndContainer {
        velorun::Button* Button;
        InventoryScreenContainer* Container;
    };

    void Prepare() override;
    void SetContainer(const ButtonAndContainer& chosen) const;

    Child<Button> _blueprintsTab{*this, "blueprints-tab"};
    Child<Button> _partsTab{*this, "parts-tab"};
    Child<BlueprintsContainer> _blueprints{*this, "blueprints-page"};
    Child<ImportPartsContainer> _parts{*this, "parts-page"};
    Inject<IInventoryManager> _inventory;
    std::vector<ButtonAndContainer> _buttonAndContainers;
};

}  // namespace velorun
