/*
 * Declares the screen of a single tower, which keeps no progress of its own. It holds pointers to
 * the tower's config, to the selected stage inside it and to one item per stage, and asks
 * ITowersManager for the rest at each update. _config and _items are filled in Prepare, and the
 * other methods need them.
 */
#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "modes/towers/TowerItem.hpp"

namespace velorun {

class IGameManager;
class ILobbyController;
class IPopupManager;

/// The ladder of the tower that `IGameManager` names, with the current stage's reward and the way to race or claim it.
class TowerScreen final : public BaseScreen {
public:
    void UpdateState();
    // The item must show a stage of _config, because its place on the ladder is worked out from
    // the stage's address.
    void SetSelected(const TowerItem& item);
    void Claim() const;
    void Next() const;

private:
    void Prepare() override;
    void UpdateWhenUncovered();
    std::string RewardLabel(const Product& reward) const;

    Child<ScrollView> _scrollRect{*this, "ladder"};
    Child<Node> _container{*this, "stages"};
    Child<Node> _completedObject{*this, "cheer"};
    Child<Node> _collectedObject{*this, "collected"};
    Child<ProductItem> _productItem{*this, "reward"};
    Child<Picture> _bgImage{*this, "background"};
    Child<Label> _towerTitleText{*this, "title"};
    Child<Label> _productLabelText{*this, "reward-name"};
    Child<Button> _nextButton{*this, "choose-ride"};
    Child<Button> _claimButton{*this, "claim"};
    Inject<IGameManager> _gameManager;
    Inject<IGarageManager> _garage;
    Inject<ILobbyController> _lobbyController;
    Inject<ILocalizationManager> _localization;
    Inject<IPopupManager> _popups;
    Inject<ITowersManager> _towers;
    /// The lowest stage first.
    std::vector<TowerItem*> _items;
    const TowerConfig* _config = nullptr;
    const TowerConfig::Stage* _currentStage = nullptr;
    // The one refresh that may be waiting for a claim or popup to end.
    Subscription _pendingUpdate;
};

}  // namespace velorun
