/*
 * Declares a shop tile that its section fills again whenever the stock changes, and whose taps the
 * section handles.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/cards/Card.hpp"
#include "lobby/cards/CardProgressBar.hpp"

namespace velorun {

class IInventoryManager;
struct ColorsConfig;
struct RiseStoreItemData;

/// One card of the rise shop. Sold out, it is grey and takes no taps.
class RiseStoreItem final : public Component {
public:
    void Init(const RiseStoreItemData& data);
    // This is the button's own command, so a subscription made once stays good through later calls
    // to Init.
    const ReactiveCommand<>& Clicked() const { return _button->Clicked; }

private:
    Child<Button> _button{*this, "face"};
    Child<Card> _card{*this, "card"};
    Child<CardProgressBar> _cardProgressBar{*this, "progress"};
    Child<Label> _label{*this, "kind"};
    Child<Label> _rarityText{*this, "rarity-name"};
    Child<Panel> _rarityImage{*this, "rarity-band"};
    Child<Label> _priceText{*this, "price"};
    Child<Picture> _priceIcon{*this, "price-icon"};
    Child<Node> _soldObject{*this, "sold"};
    Inject<ColorsConfig> _colors;
    Inject<IInventoryManager> _inventory;
    // Set only while the tile shows a blueprint, and replaced by each Init so that just the
    // current car is followed.
    Subscription _carWatch;
};

}  // namespace velorun
