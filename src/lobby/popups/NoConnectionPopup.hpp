#pragma once

#include "lobby/popups/BasePopup.hpp"

namespace velorun {

class IGameManager;
class INetwork;

/// Shows while the server cannot be reached, and starts the game over once it can.
class NoConnectionPopup final : public BasePopup {
    void Prepare() override;

    Inject<IGameManager> _game;
    Inject<INetwork> _network;
};

}  // namespace velorun
