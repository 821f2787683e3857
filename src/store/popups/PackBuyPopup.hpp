/*
 * Declares the popup that offers one pack. The controls for each way of getting it are all
 * children here, and `ShowButtons` decides which are visible. The popup keeps a borrowed config
 * and two running jobs, a countdown and a watch on the sale, which are replaced whenever the
 * buttons are refreshed.
 */
#pragma once

#include "core/products/ProductKinds.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/ui/Label.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "store/cardpacks/PackShowcase.hpp"
#include "store/popups/PackPreview.hpp"

namespace velorun {

class IAdsManager;
class ILocalizationManager;
class IPackManager;
class IPopupManager;
class IStoreManager;
class ITimeService;
struct PackConfig;

/// What a pack can hold, and every way to get it: for tokens, for a video, for waiting, or from the player's stock.
class PackBuyPopup final : public BasePopup {
public:
    void Init(PackId id);
    // May be called again with new data for the texts and buttons, but the preview keeps the cards
    // of the first config.
    void Init(const PackConfig& config);

private:
    void Prepare() override;
    std::string Title() const;
    void ShowButtons();
    /// Sold in the store, and now.
    bool IsOnSale() const;
    // One tick of the wait for a free pack: updates the text or, when the time has come, stops
    // `_countdown` and shows the button.
    void SetTimer();
    void Buy(int count) const;
    void OpenFree() const;
    // Takes packs that are already paid for or in stock: it checks neither.
    void Open(int count) const;

    Child<PackShowcase> _showcase{*this, "showcase"};
    Child<PackPreview> _preview{*this, "preview"};
    Child<Label> _titleText{*this, "title"};
    Child<Label> _infoText{*this, "pack-info"};
    Child<Label> _guaranteedText{*this, "guaranteed"};
    Child<Node> _buyButtons{*this, "for-tokens"};
    Child<Button> _buyButton{*this, "buy-one"};
    Child<Label> _buyButtonPrice{*this, "buy-one/price"};
    Child<Button> _buyManyButton{*this, "buy-many"};
    Child<Label> _buyManyButtonPrice{*this, "buy-many/price"};
    Child<Button> _freeButton{*this, "open-free"};
    Child<Node> _freePackTimerContainer{*this, "free-wait"};
    Child<Label> _freePackTimer{*this, "free-time"};
    Child<Node> _adPanel{*this, "ad"};
    Child<Button> _watchAdButton{*this, "watch-ad"};
    Child<Button> _dropRateButton{*this, "drop-rates"};

    Inject<IAdsManager> _ads;
    Inject<ILocalizationManager> _localization;
    Inject<IPackManager> _packs;
    Inject<IPopupManager> _popups;
    Inject<IStoreManager> _store;
    Inject<ITimeService> _time;
    // Borrowed, and null until the first `Init`.
    const PackConfig* _config = nullptr;
    Subscription _countdown;
    Subscription _saleEnd;
};

}  // namespace velorun
