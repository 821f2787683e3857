/*
 * Declares a purchase popup that knows nothing of how the purchase is made: its owner describes
 * the offer in `Settings`, and hears through `OnBuy` that the player wants it.
 */
#pragma once

#include "core/products/Product.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/cards/Card.hpp"
#include "lobby/cards/CardProgressBar.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class ILocalizationManager;

/// Asks whether to buy a blueprint or an import part. It stays open after a purchase, and may be filled again.
class BuyPopup final : public BasePopup {
public:
    struct Settings {
        Product Cards;
        int Price = 0;
        // The type is qualified because the member takes the same name. In the initialiser, a name
        // before `::` is looked up among types and namespaces only, so it still finds the enum.
        velorun::CurrencyType CurrencyType = CurrencyType::Coin;
        std::string Title;
        std::string Info;
        std::string ButtonLabel;
        int InStock = 0;
        // When false, the stock line is hidden and `InStock` is ignored, so the offer never shows
        // as sold out.
        bool ShowInStock = false;
    };

    // Fires on each click of the buy button and carries no data, so the listener must remember
    // what it offered.
    ReactiveCommand<> OnBuy;

    void Init(const Settings& settings) const;

private:
    void Prepare() override;

    Child<Card> _card{*this, "card"};
    Child<CardProgressBar> _cardProgressBar{*this, "progress"};
    Child<Label> _titleText{*this, "title"};
    Child<Label> _infoText{*this, "buy-info"};
    Child<Label> _stockText{*this, "stock"};
    Child<Label> _priceText{*this, "price"};
    Child<Picture> _priceIcon{*this, "price-icon"};
    Child<Button> _buyButton{*this, "buy-card"};
    Child<Node> _soldOutContainer{*this, "sold-out"};
    Inject<ILocalizationManager> _localization;
};

}  // namespace velorun
