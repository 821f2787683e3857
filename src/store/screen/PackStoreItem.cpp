/*
 * Shows one pack and how it can be had: bought, waited for, earned by an ad or taken free from
 * stock. Init sets what stays the same and Refresh sets what depends on the stock, both at the
 * start and whenever this pack is updated. For an hourly pack, Refresh also starts a countdown
 * that swaps the waiting button for the free one.
 */
#include "store/screen/PackStoreItem.hpp"

#include "core/clock/ITimeService.hpp"
#include "core/localization/EnumExtensions.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/localization/WaitTexts.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "store/IStoreManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"
#include "store/screen/StoreViews.hpp"

namespace velorun {

const ComponentType<PackStoreItem> PackStoreItemType;

void PackStoreItem::Init(const PackConfig& config, const Action& onClick) {
    // Kept as a pointer and read again on each refresh, so the config must outlive the tile.
    _config = &config;
    GetNode().Id = fmt::format("pack-{}", EnumName(config.Id));
    _nameText->SetText(_localization->HasText(config.ItemTitleTextKey)
                           ? _localization->GetText(config.ItemTitleTextKey)
                           : GetDescription(config.Id, false) + " <br>" + _localization->GetText("pack", true));
    _grantsText->SetText(_localization->GetText(config.GrantsTextKey));
    _buyButton->SetText(FormatWithCommas(config.Price));
    _showcase->Init(config);

    const bool isLimited = config.AvailabilityData.Type != AvailableType::EveryDay;
    _timerPanel->SetActive(isLimited);
    if (isLimited) _timerPanel->Init(config.AvailabilityData.GetEndTime(_time->Time()), {}, [this] { EndSale(); });

    for (const Button* button : GetNode().GetAllInChildren<Button>()) button->Clicked.Subscribe(*this, onClick);
    _packs->Updated().Subscribe(*this, [this](PackId id) {
        if (id == _config->Id) Refresh();
    });
    Refresh();
}

void PackStoreItem::Refresh() {
    const PackGetType type = _config->GetType;
    const int inStock = _packs->GetAvailablePacksCount(_config->Id);
    // The pack is looked up by address, so the config given to Init must be the very object that
    // the pack manager lists. Only visibility changes here, so a button disabled by EndSale stays
    // disabled.
    _buyButton->SetActive(type == PackGetType::Buy && std::ranges::count(_packs->GetStorePacks(), _config) > 0);
    _timerButton->SetActive(type == PackGetType::HourlyPack);
    _adPanel->SetActive(type == PackGetType::Ad);
    _freeButton->SetActive(inStock > 0);
    _freeButton->SetText(FreePacksLabel(*_localization, inStock));

    if (type == PackGetType::Ad && !_packs->IsAdPackAvailable()) SetActive(false);
    if (type != PackGetType::HourlyPack) return;
    // Each refresh drops the previous countdown, so that only one runs at a time. SetTimer is then
    // called directly so that the label does not wait for a tick.
    _countdown.Dispose();
    _countdown = Interval(*this, 1, [this] { SetTimer(); });
    SetTimer();
}

void PackStoreItem::EndSale() const {
    // In place, so that the shelf does not shift under the player's eyes. The next visit leaves the pack out.
    _timerPanel->SetActive(false);
    _buyButton->SetInteractable(false);
}

void PackStoreItem::SetTimer() {
    const TimeSpan left = _store->CardPackStoreHandler().GetFreePackTime() - _time->Time();
    if (left > TimeSpan()) return _timerButton->SetText(FormatWait(left, TranslatedWaitUnits(*_localization, false)));
    // The wait is over: the countdown stops, and the free button appears even with nothing in
    // stock.
    _countdown.Dispose();
    _timerButton->SetActive(false);
    _freeButton->SetActive(true);
}

}  // namespace velorun
