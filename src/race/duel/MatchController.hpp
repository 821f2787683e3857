#pragma once

#include "engine/inject/Container.hpp"
#include "engine/inject/Inject.hpp"
#include "race/duel/IMatchController.hpp"

namespace velorun {

class Car;
class IAccountManager;
class IAiOpponentController;
class ICarController;
class IGameController;
class IGameManager;
class IMatchNetworkManager;
class IMultiplayerManager;
class IPositionController;
class IRoomService;
struct MatchCarData;

/// Shares the player's car with the room, moves the other player's replica, and settles who won.
class MatchController final : public IMatchController, public Service {
public:
    void Initialize() override;

    bool IsGuest() const override { return _isGuest; }
    bool IsDecided() const override { return !_awaitingVerdict; }

private:
    void ShareCar(Car& car);
    void ShowOpponent(const MatchCarData& data);
    void CrossLine();
    void Settle(int place);
    /// The race ends before its finish, as the other player leaves or this one's link is lost.
    void EndEarly(int placeUnlessFinished);
    void Decide(int place);

    Inject<IMatchNetworkManager> _match;
    Inject<IRoomService> _rooms;
    Inject<IMultiplayerManager> _multiplayer;
    Inject<IAccountManager> _account;
    Inject<IGameManager> _gameManager;
    Inject<IGameController> _game;
    Inject<ICarController> _cars;
    Inject<IPositionController> _positions;
    Inject<IAiOpponentController> _opponents;
    Car* _replica = nullptr;
    bool _isGuest = false;
    bool _crossed = false;
    bool _awaitingVerdict = false;
};

}  // namespace velorun
