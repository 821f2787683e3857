/*
 * Fills the panel where a spec is levelled up or given import parts. Init reads the garage's state
 * for the selected row and redraws everything from it. A level is bought here directly, while a
 * part goes through a popup that calls Refresh when it succeeds.
 */
#include "garage/panels/UpgradeContainer.hpp"

#include <fmt/format.h>

#include "core/localization/EnumExtensions.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/popups/ImportPartPopup.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

class StoreScreen;

const ComponentType<UpgradeContainer> UpgradeContainerType;

void UpgradeContainer::Setup() {
    _importPartContainers = GetNode().GetAllInChildren<ImportPartContainer>();
    _getBpButton->Clicked.Subscribe(*this, [this] { _screens->OpenScreen<StoreScreen>(); });
    _upgradeButton->Clicked.Subscribe(*this, [this] { Upgrade(); });
}

void UpgradeContainer::Init(SpecItem& specItem) {
    // Kept for Refresh, Upgrade and Import, which all work on the row of the latest Init.
    _specItem = specItem;
    const CarId car = specItem.SharedSettings().CarId;
    const SpecType type = specItem.SharedSettings().SpecType;
    const CarSpecs::Spec spec = _garage->GetCarSpec(car, type);
    const bool canLevel = _garage->IsLevelToUpgrade(car, type);
    const bool maxed = _garage->IsMaxUpgraded(car, type);

    _upgradeButton->SetActive(canLevel);
    // A spec that is neither ready to level nor maxed is waiting for something else, so the
    // upgrade button gives way to the hint and the way to the store.
    _getBpButton->SetActive(!canLevel && !maxed);
    _infoTextObject->SetActive(!canLevel && !maxed);
    _garagePoints->SetActive(!maxed);
    _nextStageText->SetActive(!maxed);
    _maxedObject->SetActive(maxed);

    _specImage->SetSource(fmt::format("parts/{}", EnumName(type)));
    _specName->SetText(GetDescription(type));
    ShowImportSlots(car, type);
    _rankContainer->Init(_garage->GetRank(car), _garage->GetCurrentStarMaxRank(car), 0);
    _rankContainer->SetAddValueText(_garage->GetNextLevelAddRank(car, type));
    _garagePoints->Init(_garage->GetGaragePointsForNextUpgradeLevel(car, type));

    // Stages are padded to two digits: at level 4 the panel shows 04 and offers 05. For a maxed
    // spec the next stage is still written, but its label is hidden.
    const std::string nextStage = fmt::format("{:02}", spec.Level + 1);
    _stageText->SetText(fmt::format("{:02}", spec.Level));
    _nextStageText->SetText(_texts->GetFormattedUpperText("upgrade_stage_level", nextStage));
    _upgradeButtonText->SetText(_texts->GetFormattedUpperText("upgrade_to_level", nextStage));
    _priceText->SetText(FormatWithCommas(spec.Price));
}

void UpgradeContainer::ShowImportSlots(CarId car, SpecType type) {
    const CarSpecs::Spec spec = _garage->GetCarSpec(car, type);
    bool anyOpen = false;
    for (ImportPartContainer* slot : _importPartContainers) {
        const auto* values = spec.GetImportValues(slot->Rarity);
        // A spec may have no entry for a rarity, or one with a total of zero; both close the slot.
        const bool open = values && values->Total > 0;
        slot->SetActive(open);
        if (open) slot->Init(car, type, values->ImportedCount, values->Total, [this, slot] { Import(slot->Rarity); });
        anyOpen |= open;
    }
    // The notice appears when not one slot was opened, which includes a panel without slots.
    _noSlotsObject->SetActive(!anyOpen);
}

void UpgradeContainer::Refresh() {
    // The row is redrawn from its own settings before the panel is, so both show the state after
    // the purchase.
    _specItem->Init(_specItem->SharedSettings());
    Init(*_specItem);
}

void UpgradeContainer::Upgrade() {
    const SpecItem::Settings& settings = _specItem->SharedSettings();
    // The animation plays just for a purchase that went through, but the refresh follows either
    // way.
    if (_garage->UpgradeCar(settings.CarId, settings.SpecType)) GetNode().Get<Animator>()->Play("bought");
    Refresh();
}

void UpgradeContainer::Import(Rarity rarity) {
    // The popup gets this panel and the row, so that it can refresh both after the import.
    _popups->ShowPopup<ImportPartPopup>(
        [panel = Handle(this), row = _specItem, rarity](ImportPartPopup& popup) { popup.Init(*panel, *row, rarity); });
}

}  // namespace velorun
