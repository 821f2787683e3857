/*
 * Draws a shop card from its data, and for a blueprint also follows the car's progress.
 */
#include "store/screen/RiseStoreItem.hpp"

#include "core/localization/EnumExtensions.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "store/rise/RiseStoreData.hpp"
#include "store/screen/StoreViews.hpp"

namespace velorun {

const ComponentType<RiseStoreItem> RiseStoreItemType;

void RiseStoreItem::Init(const RiseStoreItemData& data) {
    _card->Init(data.Cards(0));
    _label->SetText(Localized(CardKindKey(data.ProductType)));
    _rarityText->SetText(GetDescription(data.Rarity));
    _rarityImage->SetColor(_colors->GetRarityColor(data.Rarity));
    _priceText->SetText(FormatWithCommas(data.Price()));
    _priceIcon->SetSource(CurrencyIcon(data.CurrencyType));
    _button->SetInteractable(data.Available > 0);
    _soldObject->SetActive(data.Available == 0);

    // Init runs again on the same tile when the shop changes. The old watch must go before the
    // early return below, or a tile that turned from a blueprint into a part would go on updating
    // its hidden bar.
    _carWatch.Dispose();
    const bool isBlueprint = data.ProductType == ProductType::Blueprint;
    _cardProgressBar->SetActive(isBlueprint);
    if (!isBlueprint) return;
    _cardProgressBar->Init(data.CarId);
    _carWatch = _inventory->CarUpdated().Subscribe(*this, [this, car = data.CarId](CarId updated) {
        if (updated == car) _cardProgressBar->Init(car);
    });
}

}  // namespace velorun
