/*
 * Declares the list of towers and the item for one tower in it. The screen gives each item a tower
 * and an action for its button, and the item asks ITowersManager for the progress itself. Neither
 * keeps any progress, so rebuilding the items is enough to bring them up to date.
 */
#pragma once

#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "lobby/widgets/InfoPanel.hpp"

namespace velorun {

class IGameManager;
class ILobbyController;
class ITowersManager;
struct TowerConfig;

/// A tower in the list, as a stack of the stages that are left.
class TowerLayoutItem final : public Component {
public:
    // May be called again, as it clears the old floors and the old action. An empty onPlay leaves
    // the button without one.
    void Init(const TowerConfig& tower, Action onPlay);

private:
    Child<Node> _itemsContainer{*this, "stages"};
    Child<Node> _lockedContainer{*this, "tower-locked"};
    Child<Picture> _bgImage{*this, "backdrop"};
    Child<Label> _titleText{*this, "title"};
    Child<Button> _playButton{*this, "climb"};
    Inject<ITowersManager> _towers;
    Subscription _play;
};

/// All towers, side by side.
class TowersScreen final : public BaseScreen {
public:
    void OnPlay(const TowerConfig& tower) const;

private:
    void Prepare() override;
    void BuildTowers();

    Child<Node> _container{*this, "towers"};
    Child<InfoPanel> _infoPanel{*this, "bubble"};
    Child<Button> _infoButton{*this, "info"};
    Inject<IGameManager> _gameManager;
    Inject<ILobbyController> _lobbyController;
    Inject<ITowersManager> _towers;
};

}  // namespace velorun
