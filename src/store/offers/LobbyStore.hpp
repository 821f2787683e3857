/*
 * Declares the banner component, whose nodes are bound by name and whose managers are injected.
 * Prepare wires the events and starts Rotate, which calls Show for one offer after another. InitUI
 * and ShowPrice only fill in the view, while Act, Buy and PlayRewardedRace carry out the button.
 * Apart from the backdrops read at the start, _shown is the only state the component holds itself.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "engine/templates/Template.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"

namespace velorun {

class IGameManager;
class ILobbyController;
class ILobbyStoreHandler;
class ILocalizationManager;
class IPendingRewards;
class IPurchaseManager;
class IRewardedRaceManager;
class IRewardManager;
class IServerManager;
class IStoreManager;
class IWebManager;
struct LobbyStoreItemData;

/// The home page's banner, which shows the offers one after another.
class LobbyStore final : public Component {
    void Read(const Attributes& attributes) override { attributes("backdrops", _backdrops); }
    void Prepare() override;

    ILobbyStoreHandler& Handler() const;
    // True while this very object is in the handler's list. A copy with the same id does not
    // count.
    bool IsListed(const LobbyStoreItemData& offer) const;
    Routine Rotate();
    Routine Show(const LobbyStoreItemData* offer, std::string backdrop);
    void InitUI(const LobbyStoreItemData& offer) const;
    void ShowPrice(const LobbyStoreItemData& offer) const;

    /// True when the offer has thereby been used.
    bool Act(const LobbyStoreItemData& offer) const;
    // False also for real money, where the payment is still open at this point.
    bool Buy(const LobbyStoreItemData& offer) const;
    // False when no level is found or a game is already loaded, and then nothing has been changed.
    bool PlayRewardedRace(const LobbyStoreItemData& offer) const;

    Child<Node> _banner{*this, "offer"};
    Child<Picture> _backdrop{*this, "backdrop"};
    Child<Node> _productsContainer{*this, "products"};
    Child<Label> _titleText{*this, "offer-title"};
    Child<Label> _descriptionText{*this, "offer-description"};
    Child<Label> _valueText{*this, "offer-value"};
    Child<Node> _freeText{*this, "offer-free"};
    Child<Label> _priceText{*this, "offer-price"};
    Child<Picture> _priceIcon{*this, "price-icon"};
    Child<Button> _actionButton{*this, "offer-action"};

    Inject<IGameManager> _game;
    Inject<ILobbyController> _lobby;
    Inject<ILocalizationManager> _localization;
    Inject<IPendingRewards> _pendingRewards;
    Inject<IPurchaseManager> _purchases;
    Inject<IRewardedRaceManager> _rewardedRace;
    Inject<IRewardManager> _rewards;
    Inject<IServerManager> _server;
    Inject<IStoreManager> _store;
    Inject<IWebManager> _web;

    // Needs at least one entry, because Rotate takes its index modulo the size.
    std::vector<std::string> _backdrops;
    /// Null between two offers.
    const LobbyStoreItemData* _shown = nullptr;
};

}  // namespace velorun
