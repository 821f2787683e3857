/*
 * Fills the purchase popup from one `Settings` value and passes clicks on the buy button to
 * `OnBuy`. Whoever listens there does the buying and may call `Init` again with new numbers, so
 * `Init` sets both states of everything it shows or hides.
 */
#include "store/popups/BuyPopup.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "store/screen/StoreViews.hpp"

namespace velorun {

const ComponentType<BuyPopup> BuyPopupType;

void BuyPopup::Prepare() {
    BasePopup::Prepare();
    _buyButton->Clicked.Subscribe(*this, [this] { OnBuy.Execute(); });
}

void BuyPopup::Init(const Settings& settings) const {
    _card->Init(settings.Cards);
    const auto* blueprint = settings.Cards.As<Blueprint>();
    // Only a blueprint belongs to a car whose progress can be shown. The bar is switched off for
    // other products, in case an earlier `Init` left it on.
    _cardProgressBar->SetActive(blueprint != nullptr);
    if (blueprint) _cardProgressBar->Init(blueprint->CarId);

    _titleText->SetText(settings.Title);
    _infoText->SetText(settings.Info);
    _stockText->SetActive(settings.ShowInStock);
    _stockText->SetText(_localization->GetFormattedText("buy_in_stock", settings.InStock));
    _priceText->SetText(FormatWithCommas(settings.Price));
    _priceIcon->SetSource(CurrencyIcon(settings.CurrencyType));
    _buyButton->SetText(settings.ButtonLabel);

    // Zero stock counts only when stock is shown: with `ShowInStock` false, the default `InStock`
    // of 0 still leaves the item for sale.
    const bool isSoldOut = settings.ShowInStock && settings.InStock == 0;
    _soldOutContainer->SetActive(isSoldOut);
    // Hides the button's parent, so whatever else sits in that node goes with it.
    _buyButton->GetNode().Parent()->SetActive(!isSoldOut);
}

}  // namespace velorun
