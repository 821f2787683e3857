/*
 * Declares the service that creates the race's cars and answers for their strength. It keeps the
 * player's car and the measured strength between calls, and hands the opponents on to other
 * controllers without a list of its own.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "race/level/ICarController.hpp"
#include "race/level/OpponentStrength.hpp"

namespace velorun {

class IAiOpponentController;
class IGameManager;
class IGarageManager;
class IInputController;
class ILevelController;
class IMatchController;
class IPositionController;
class ITowersManager;
class Node;
class StartPoint;
struct PlayerData;

class CarController final : public ICarController, public Service {
public:
    void Initialize() override;

    const ReactiveCommand<>& CarReady() const override { return _carReady; }
    // This method hides the type of the same name inside the class, so the type is written
    // `velorun::Car` here.
    velorun::Car* Car() const override { return _car; }

    float OpponentSpeed(CarId id) override;
    float OpponentAcceleration(CarId id) override;
    float OpponentNitro(CarId id) override;

    velorun::Car& CreateMultiplayerCar(const MatchCarData& data) override;
    int MultiplayerOpponentScore() const override { return _multiplayerOpponentScore; }

private:
    void Spawn();
    OpponentStrength MeasureStrength() const;
    void CreatePlayer(int sortingOrder);
    // `place` is the index of the opponent's start point, counted from 0.
    void CreateOpponent(const PlayerData& data, size_t place, int sortingOrder);
    /// Enters a car that is not the player's in the race.
    void AddOpponent(velorun::Car& car, int sortingOrder);

    Inject<Node> _root;
    Inject<StartPoint> _startPoint;
    Inject<IAiOpponentController> _opponents;
    Inject<IPositionController> _positions;
    Inject<IInputController> _input;
    Inject<ILevelController> _level;
    Inject<IMatchController> _match;
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<ICareerManager> _career;
    Inject<ITowersManager> _towers;

    ReactiveCommand<> _carReady;
    // Set by CreatePlayer, before the ready signal.
    velorun::Car* _car = nullptr;
    // Holds no measurement until Spawn has run, so the opponent figures mean nothing earlier.
    OpponentStrength _strength;
    // Stays 0 unless CreateMultiplayerCar stores a score.
    int _multiplayerOpponentScore = 0;
};

}  // namespace velorun
