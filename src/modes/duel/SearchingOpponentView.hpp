#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "modes/duel/MapItem.hpp"

namespace velorun {

class IAccountManager;
class IGameManager;
class IGarageManager;
class IMatchNetworkManager;

/// Covers everything until the match starts. Its back button is the way out, and refunds what the race cost.
class SearchingOpponentView final : public Component {
public:
    void ShowNoConnection() const;

private:
    void Prepare() override;

    Child<Button> _backButton{*this, "cancel-search"};
    Child<Node> _searching{*this, "searching"};
    Child<Node> _noConnection{*this, "no-connection"};
    Child<Picture> _carImage{*this, "own-car"};
    Child<Label> _nameText{*this, "own-name"};
    Child<TierItem> _tier{*this, "own-tier"};
    Inject<IMatchNetworkManager> _match;
    Inject<IMultiplayerManager> _multiplayer;
    Inject<IAccountManager> _account;
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
};

}  // namespace velorun
