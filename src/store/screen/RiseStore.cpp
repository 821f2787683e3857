/*
 * Shows the rise shop's cards, the time to the next ones and the paid refreshes left. Every second
 * the countdown asks the handler for the renewal time, and that call renews the cards when they
 * are due. Renewals, refreshes and purchases all come back through Updated, which redraws the
 * tiles in place. A tap opens a popup tied to the tile's position, and buying there goes to the
 * handler with the same index.
 */
#include "core/clock/ITimeService.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/localization/WaitTexts.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/widgets/InfoPanel.hpp"
#include "store/IStoreManager.hpp"
#include "store/popups/BuyPopup.hpp"
#include "store/rise/IRiseStoreHandler.hpp"
#include "store/screen/RiseStoreItem.hpp"
#include "store/screen/StoreViews.hpp"

namespace velorun {

/// The rise shop's section. Its countdown is what renews the cards while they are on screen.
class RiseStore final : public Component {
    IRiseStoreHandler& Handler() const { return _store->RiseStoreHandler(); }

    void Prepare() override {
        // Asking for the time may renew the cards, so this comes before the tiles are first
        // filled. Updated is subscribed to only afterwards, which spares a second fill.
        SetTimer();
        UpdateItems();
        Interval(*this, 1, [this] { SetTimer(); });
        Handler().Updated().Subscribe(*this, [this] { UpdateItems(); });
        _refreshButton->Clicked.Subscribe(*this, [this] { Handler().Refresh(); });
        _infoPanel->OpenWith(*_infoButton);
    }

    void SetTimer() const {
        const TimeSpan left = Handler().GetNewItemsTime() - _time->Time();
        _timerText->SetText(_localization->GetText("new_items_in", true) + ' ' +
                            FormatWait(left, TranslatedWaitUnits(*_localization, true)));
    }

    void UpdateItems() {
        const auto& cards = Handler().GetItems();
        // Tiles are made only while there are fewer than cards. The first six cards add six tiles,
        // and later updates fill those same tiles again.
        for (size_t i = 0; i < cards.size(); ++i) (i < _tiles.size() ? *_tiles[i] : AddTile()).Init(cards[i]);

        const int most = Handler().MaxRefreshCount();
        // With 1 of 3 refreshes used, the text ends in 2/3. With none left the button goes, so its
        // price of 0 is not seen.
        const int left = most - Handler().GetRefreshCount();
        _refreshText->SetText(fmt::format("{} {}/{}", _localization->GetText("refresh_now", true), left, most));
        _refreshButton->SetText(FormatWithCommas(Handler().GetRefreshPrice()));
        _refreshButton->SetActive(left > 0);
    }

    RiseStoreItem& AddTile() {
        // Taken before the tile is added, so the first tile has index 0 and the id rise-1. The
        // click handler keeps this index and not the card, whose data changes under the tile.
        const int index = int(_tiles.size());
        RiseStoreItem& tile = *_tiles.emplace_back(&Instantiate<RiseStoreItem>(*_itemsContainer));
        tile.GetNode().Id = fmt::format("rise-{}", index + 1);
        tile.Clicked().Subscribe(*this, [this, index] { OnItemClick(index); });
        return tile;
    }

    void OnItemClick(int index) {
        _popups->ShowPopup<BuyPopup>([this, index](BuyPopup& popup) {
            popup.Init(GetSettingsForItem(index));
            popup.OnBuy.Subscribe(*this, [this, index] { Handler().Purchase(index); });
            // Also after a renewal, so that the popup never sells another card than the one it shows.
            Handler().Updated().Subscribe(popup, [shop = Handle(*this), &popup, index] {
                // This subscription belongs to the popup and may outlast the section, so the
                // section is reached through a handle that is tested first.
                if (shop) popup.Init(shop->GetSettingsForItem(index));
            });
        });
    }

    BuyPopup::Settings GetSettingsForItem(int index) const {
        const RiseStoreItemData& card = Handler().GetItems().at(size_t(index));
        // The card shows all the copies left, while the price is for the next one and each
        // purchase sells one. With 3 left, the amount shown is 3.
        return {.Cards = card.Cards(card.Available),
                .Price = card.Price(),
                .CurrencyType = card.CurrencyType,
                .Title = _localization->GetFormattedText("rise_buy_title",
                                                         _localization->GetText(CardKindKey(card.ProductType), true)),
                .Info = _localization->GetText("rise_buy_hurry"),
                .ButtonLabel = _localization->GetText("rise_buy_button_label"),
                .InStock = card.Available,
                .ShowInStock = true};
    }

    Child<Node> _itemsContainer{*this, "tiles"};
    Child<Label> _timerText{*this, "renewal"};
    Child<Label> _refreshText{*this, "refreshes"};
    Child<Button> _refreshButton{*this, "refresh"};
    Child<InfoPanel> _infoPanel{*this, "about"};
    Child<Button> _infoButton{*this, "about-button"};
    Inject<ILocalizationManager> _localization;
    Inject<IPopupManager> _popups;
    Inject<IStoreManager> _store;
    Inject<ITimeService> _time;
    std::vector<RiseStoreItem*> _tiles;
};

const ComponentType<RiseStore> RiseStoreType;

}  // namespace velorun
