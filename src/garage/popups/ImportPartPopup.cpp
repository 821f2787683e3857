/*
 * Shows the gain and price of one import part and buys it. The figures come from the garage for
 * the given car, spec and rarity. A successful import refreshes the panel that opened the popup,
 * then closes it.
 */
#include "garage/popups/ImportPartPopup.hpp"

#include "core/localization/EnumExtensions.hpp"
#include "core/localization/TextFormat.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/panels/UpgradeContainer.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<ImportPartPopup> ImportPartPopupType;

void ImportPartPopup::Init(UpgradeContainer& upgradeContainer, const SpecItem& specItem, Rarity rarity) {
    const CarId car = specItem.SharedSettings().CarId;
    const SpecType type = specItem.SharedSettings().SpecType;
    const CarSpecs::Spec spec = _garage->GetCarSpec(car, type);
    // The spec must have an entry for this rarity; the upgrade panel ensures it by opening just
    // the slots that have places.
    const auto& values = *spec.GetImportValues(rarity);

    _rarityText->SetText(GetDescription(rarity));
    _rarityText->SetColor(_colors->GetRarityColor(rarity));
    _specNameText->SetText(GetDescription(type));
    _specGainText->SetText(FormatText("+{0:N2}", {values.UpgradeValue}));
    _rankGainText->SetText("+" + FormatWithCommas(_garage->GetNextImportPartAddRank(car, type, rarity)));
    _garagePoints->Init(_garage->GetGaragePointsForNextImportPart(car, type, rarity));
    _coinsText->SetText(FormatWithCommas(values.Price));
    _slot->Rarity = rarity;
    // The slot gets an empty action, as it merely displays the count here.
    _slot->Init(car, type, values.ImportedCount, values.Total, {});

    // Car, type and rarity are captured by value, because the click comes after Init has returned.
    Wire(*_importButton, _importWiring, [=, this, panel = Handle(&upgradeContainer)] {
        // A refused import leaves the popup open and the panel untouched.
        if (!_garage->ImportPart(car, rarity, type)) return;
        // The panel may be gone by the time of the click, so the handle is tested first.
        if (panel) panel->Refresh();
        Hide();
    });
}

}  // namespace velorun
