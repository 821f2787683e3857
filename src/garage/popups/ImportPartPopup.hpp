#pragma once

#include "garage/panels/GaragePointsLabel.hpp"
#include "garage/panels/ImportPartContainer.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class SpecItem;
class UpgradeContainer;

/// Offers to fit one import part to a spec, and says what it gives and costs.
class ImportPartPopup final : public BasePopup {
public:
    void Init(UpgradeContainer& upgradeContainer, const SpecItem& specItem, Rarity rarity);

private:
    Child<ImportPartContainer> _slot{*this, "slot"};
    Child<Label> _rarityText{*this, "rarity"};
    Child<Label> _specNameText{*this, "spec-name"};
    Child<Label> _specGainText{*this, "spec-gain"};
    Child<Label> _rankGainText{*this, "rank-gain"};
    Child<GaragePointsLabel> _garagePoints{*this, "points"};
    Child<Label> _coinsText{*this, "price"};
    Child<Button> _importButton{*this, "import"};
    Inject<ColorsConfig> _colors;
    Inject<IGarageManager> _garage;
    Subscription _importWiring;
};

}  // namespace velorun
