/*
 * Runs the popup of a single pack, from showing its contents to opening it. `Init` stores the
 * config and fills the texts, and `ShowButtons` then picks the controls from the way the pack is
 * got, the stock and the sale; it runs again when the stock changes or the sale ends. Each way of
 * getting the pack ends in `Open`, which turns packs into owed cards and shows the reveal. The
 * handlers set in `Prepare` read `_config` when they fire, so `Init` must have run by then.
 */
#include "store/popups/PackBuyPopup.hpp"

#include <algorithm>

#include "core/clock/ITimeService.hpp"
#include "core/localization/EnumExtensions.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "store/IStoreManager.hpp"
#include "store/ads/IAdsManager.hpp"
#include "store/cardpacks/ICardPackStoreHandler.hpp"
#include "store/packs/IPackManager.hpp"
#include "store/packs/PackConfig.hpp"
#include "store/popups/DropRatePopup.hpp"
#include "store/rewards/PackOpenPopup.hpp"
#include "store/screen/StoreViews.hpp"

namespace velorun {

const ComponentType<PackBuyPopup> PackBuyPopupType;

void PackBuyPopup::Init(PackId id) {
    Init(_packs->GetPack(id));
}

void PackBuyPopup::Init(const PackConfig& config) {
    // The preview is filled on the first call only, because `PackPreview::Init` adds cards without
    // removing old ones. The address is kept, so the config must outlive the popup.
    if (!std::exchange(_config, &config)) _preview->Init(config);
    _showcase->Init(config);
    _titleText->SetText(Title());
    if (_localization->HasText(config.BuyInfoTextKey))
        _infoText->SetText(_localization->GetText(config.BuyInfoTextKey));
    if (config.GetType == PackGetType::Buy) {
        _buyButtonPrice->SetText(FormatWithCommas(config.Price));
        _buyManyButton->SetText(fmt::format("BUY {}", config.CollectionBuyCount));
        // Widened before multiplying, so a high price times the count cannot overflow an int.
        _buyManyButtonPrice->SetText(FormatWithCommas(std::int64_t(config.Price) * config.CollectionBuyCount));
        _guaranteedText->SetText(_localization->GetText(config.GuaranteedTextKey));
    }
    ShowButtons();
}

void PackBuyPopup::Prepare() {
    BasePopup::Prepare();
    _buyButton->Clicked.Subscribe(*this, [this] { Buy(1); });
    _buyManyButton->Clicked.Subscribe(*this, [this] { Buy(_config->CollectionBuyCount); });
    _freeButton->Clicked.Subscribe(*this, [this] { OpenFree(); });
    _watchAdButton->Clicked.Subscribe(*this, [this] { _ads->ShowRewardVideo(); });
    _dropRateButton->Clicked.Subscribe(*this, [this] {
        _popups->ShowPopup<DropRatePopup>([id = _config->Id](DropRatePopup& popup) { popup.Init(id); });
    });
    _packs->Updated().Subscribe(*this, [this](PackId id) {
        if (id == _config->Id) ShowButtons();
    });
    _ads->RewardVideoAdCompleted().Subscribe(*this, [this](bool rewarded) {
        // The event does not say who asked for the video, so the pack's type is checked here, and
        // availability is checked again because it may have changed while the video played.
        if (!rewarded || _config->GetType != PackGetType::Ad || !_packs->IsAdPackAvailable()) return;
        _packs->EarnAdPack();
        Open(1);
    });
}

std::string PackBuyPopup::Title() const {
    if (!_localization->HasText(_config->BuyTitleTextKey))
        return GetDescription(_config->Id, false) + ' ' + _localization->GetText("pack", true);

    constexpr std::string_view LineBreak = "<br>";
    std::string title = _localization->GetText(_config->BuyTitleTextKey);
    // The tag is removed with nothing put in its place: "Turbo <br>Pack" becomes "Turbo Pack". The
    // search resumes where the tag stood, so two tags in a row both go.
    for (size_t at = 0; (at = title.find(LineBreak, at)) != std::string::npos;) title.erase(at, LineBreak.size());
    return title;
}

void PackBuyPopup::ShowButtons() {
    const PackGetType type = _config->GetType;
    const int inStock = _packs->GetAvailablePacksCount(_config->Id);
    const bool isOnSale = IsOnSale();
    // Packs already in stock come first: buying is offered again only once they have been opened.
    _buyButtons->SetActive(type == PackGetType::Buy && isOnSale && inStock == 0);
    // Its time may run out while the popup is open.
    _saleEnd.Dispose();
    // The watch ends itself: when it fires, `ShowButtons` finds the sale over and sets no new one.
    if (isOnSale)
        _saleEnd = OnceWhen(
            *this, [this] { return !IsOnSale(); }, [this] { ShowButtons(); });
    _adPanel->SetActive(type == PackGetType::Ad);
    _freePackTimerContainer->SetActive(type == PackGetType::HourlyPack);
    // Must come before the timer code below, since `SetTimer` may turn this button on with no
    // stock at all.
    _freeButton->SetActive(inStock > 0);
    _freeButton->SetText(FreePacksLabel(*_localization, inStock));

    _countdown.Dispose();
    if (type == PackGetType::HourlyPack) {
        // Assigned before `SetTimer` is called, because that call disposes it if the wait is
        // already over. In the other order the interval would go on ticking. The direct call fills
        // in the text without waiting for the first tick.
        _countdown = Interval(*this, 1, [this] { SetTimer(); });
        SetTimer();
    }
    if (_config->Id == PackId::Ads && !_packs->IsAdPackAvailable()) Hide();
}

bool PackBuyPopup::IsOnSale() const {
    // Compares addresses, so a copy of a config would never count as on sale.
    return std::ranges::count(_packs->GetStorePacks(), _config) > 0;
}

void PackBuyPopup::SetTimer() {
    const TimeSpan left = _store->CardPackStoreHandler().GetFreePackTime() - _time->Time();
    // With the free pack due at 12:00, at 11:58 two minutes are left and shown. At 12:00 nothing
    // is left, and the code below swaps the timer for the button.
    if (left > TimeSpan()) return _freePackTimer->SetText(FormatWait(left, {"D", "H", "MIN", "Second", "Seconds"}));
    _countdown.Dispose();
    _freePackTimerContainer->SetActive(false);
    _freeButton->SetActive(true);
}

void PackBuyPopup::Buy(int count) const {
    if (_store->CardPackStoreHandler().BuyPack(_config->Id, count)) Open(count);
}

void PackBuyPopup::OpenFree() const {
    if (_config->GetType == PackGetType::HourlyPack) _store->CardPackStoreHandler().OpenHourlyPack();
    // Read after `OpenHourlyPack`, so that whatever it adds to the stock is counted. The whole
    // stock is opened at once.
    Open(_packs->GetAvailablePacksCount(_config->Id));
}

void PackBuyPopup::Open(int count) const {
    // Owed at once, in the frame that paid for them: the popup itself may come a frame later.
    const IPendingRewards::Debt cards = _packs->OweCards(*_config, count);
    _popups->ShowPopup<PackOpenPopup>([config = _config, cards](PackOpenPopup& popup) { popup.Init(cards, *config); });
}

}  // namespace velorun
