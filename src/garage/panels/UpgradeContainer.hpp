/*
 * Declares the upgrade panel and the state it keeps between clicks. Setup wires the fixed buttons
 * and finds the import slots; Init must then supply a row before any button is used, since the
 * handlers work on the stored one.
 */
#pragma once

#include <vector>

#include "garage/panels/GaragePointsLabel.hpp"
#include "garage/panels/ImportPartContainer.hpp"
#include "garage/panels/RankContainer.hpp"
#include "garage/panels/SpecItem.hpp"

namespace velorun {

class IPopupManager;
class IScreenManager;

/// What can be bought for the selected spec: its next level, and import parts.
class UpgradeContainer final : public Component {
public:
    // Can be called again for another row, as it sets every visible part anew.
    void Init(SpecItem& specItem);
    /// Shows the selected row and this panel anew, after a purchase.
    void Refresh();

private:
    void Setup() override;
    // Opens the slots whose rarity has places for this spec and closes the rest.
    void ShowImportSlots(CarId car, SpecType type);
    void Upgrade();
    void Import(Rarity rarity);

    Child<Picture> _specImage{*this, "spec-picture"};
    Child<Label> _specName{*this, "spec-name"};
    Child<RankContainer> _rankContainer{*this, "upgrade-rank"};
    Child<GaragePointsLabel> _garagePoints{*this, "points"};
    Child<Node> _infoTextObject{*this, "needs-star"};
    Child<Node> _maxedObject{*this, "spec-maxed"};
    Child<Node> _noSlotsObject{*this, "no-slots"};
    Child<Label> _stageText{*this, "stage"};
    Child<Label> _nextStageText{*this, "next-stage"};
    Child<Label> _upgradeButtonText{*this, "upgrade-text"};
    Child<Label> _priceText{*this, "price"};
    Child<Button> _getBpButton{*this, "get-blueprints"};
    Child<Button> _upgradeButton{*this, "buy-upgrade"};
    Inject<IGarageManager> _garage;
    Inject<IPopupManager> _popups;
    Inject<IScreenManager> _screens;
    Inject<ILocalizationManager> _texts;
    // Found once in Setup; each slot carries the rarity it stands for.
    std::vector<ImportPartContainer*> _importPartContainers;
    // The selected row, held by handle and not owned here.
    Handle<SpecItem> _specItem;
};

}  // namespace velorun
