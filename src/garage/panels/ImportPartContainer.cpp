/*
 * Shows the stock of one rarity's import parts beside how many are already fitted, and takes
 * clicks only when one more can go in. Calling Init again refreshes the slot and replaces its
 * callback.
 */
#include "garage/panels/ImportPartContainer.hpp"

#include <fmt/format.h>

#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<ImportPartContainer> ImportPartContainerType;

void ImportPartContainer::Setup() {
    _button->Clicked.Subscribe(*this, [this] {
        // The copy keeps the callback alive if it calls Init, which replaces _onClick while it
        // runs.
        if (const Action onClick = _onClick) onClick();
    });
}

void ImportPartContainer::Init(CarId carId, SpecType specType, int imported, int max, Action onClick) {
    _onClick = std::move(onClick);
    // Epic parts belong to one car; the others are shared by all.
    const bool epic = Rarity == Rarity::Epic;
    const int stock =
        epic ? _inventory->GetAvailableEpicImportParts(carId) : _inventory->GetAvailableImportParts(Rarity, specType);

    _availableText->SetText(FormatWithCommas(stock));
    _importsText->SetText(fmt::format("{}/{}", imported, max));
    _frame->SetBorderColor(_colors->GetRarityColor(Rarity));
    _addButtonObject->SetActive(bool(_onClick));
    _image->SetSource(epic ? "" : fmt::format("parts/{}", EnumName(specType)));
    _carImage->SetSource(epic ? _garage->GetConfig(carId).GetCarIconRef(CarIconType::Front) : "");

    // Both limits count: 5 in stock with 3 of 3 fitted still greys the slot.
    const bool canImport = stock > 0 && imported < max;
    _image->SetGrey(!canImport);
    _carImage->SetGrey(!canImport);
    _button->SetInteractable(canImport);
}

}  // namespace velorun
