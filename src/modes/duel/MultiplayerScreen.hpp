/*
 * Declares the duel's lobby screen, which keeps no rating or tickets of its own: it reads them
 * from the injected manager at each redraw. Its only state is the list of map stretches and the
 * subscription to a running ad.
 */
#pragma once

#include <vector>

#include "engine/time/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "modes/duel/MapItem.hpp"

namespace velorun {

class IAdsManager;
class IGameManager;
class ILobbyController;
class IMatchNetworkManager;
class IPurchaseManager;

/// The two-player race's own screen: the rating on its map of tiers and rewards, the tickets, and Play.
class MultiplayerScreen final : public BaseScreen {
public:
    void Init(const std::any& parameters) override;

private:
    void Prepare() override;
    void OnEnable() override;

    // A routine that runs over several frames, so other methods can be called while the map is
    // only partly built.
    Routine BuildMap();
    void AddStretch(int start);
    void UpdateUI() const;

    void OnPlay() const;
    void Buy() const;
    void WatchAd();

    Child<Label> _ticketsText{*this, "tickets"};
    Child<Label> _scoreText{*this, "score"};
    Child<Label> _nextRewardText{*this, "next-reward"};
    Child<Node> _nextRewardCaption{*this, "next-reward-caption"};
    Child<ScrollView> _scrollView{*this, "map"};
    Child<Node> _container{*this, "stretches"};
    Child<Panel> _progressBar{*this, "progress/fill"};
    Child<TierItem> _currentTier{*this, "current-tier"};
    Child<Node> _ticketOffers{*this, "ticket-offers"};
    Child<Button> _playButton{*this, "find-opponent"};
    Child<Button> _buyButton{*this, "buy-tickets"};
    Child<Label> _priceText{*this, "price"};
    Child<Button> _watchAdButton{*this, "watch-ad"};
    Inject<IMultiplayerManager> _multiplayer;
    Inject<IMatchNetworkManager> _match;
    Inject<IGameManager> _game;
    Inject<ILobbyController> _lobby;
    Inject<IPurchaseManager> _purchases;
    Inject<IAdsManager> _ads;
    // Filled in map order by AddStretch. Until BuildMap ends it holds only the stretches made so
    // far.
    std::vector<MapItem*> _items;
    // Held as a field so that WatchAd can drop the last ad's subscription before it takes a new
    // one.
    Subscription _video;
};

}  // namespace velorun
