/*
 * Fills the track once the level is ready: opponents first, then the player's car, which completes
 * the start by raising the ready signal. A replica for a duel is created separately, on request.
 * All cars but the player's pass through one method that marks them and enters them with the
 * controllers for opponents and positions. The strength measured at the start answers later
 * questions about opponents.
 */
#include "race/level/CarController.hpp"

#include "core/flow/IGameManager.hpp"
#include "engine/physics/RigidBody.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/duel/MatchCarData.hpp"
#include "modes/towers/ITowersManager.hpp"
#include "race/car/Car.hpp"
#include "race/duel/IMatchController.hpp"
#include "race/flow/IPositionController.hpp"
#include "race/input/IInputController.hpp"
#include "race/level/IAiOpponentController.hpp"
#include "race/level/ILevelController.hpp"
#include "race/track/MapMarker.hpp"
#include "race/track/StartPoint.hpp"

namespace velorun {

void CarController::Initialize() {
    _level->IsLevelReady().WhenTrue(*this, [this] { Spawn(); });
}

void CarController::Spawn() {
    // Measured before any car exists, since OpponentSpeed, OpponentAcceleration and OpponentNitro
    // work from it.
    _strength = MeasureStrength();
    const std::vector<PlayerData> opponents = _level->GetGenericOpponents();
    const int count = static_cast<int>(opponents.size());
    // Each car gets a sorting order of its own: three opponents take 3, 2 and 1, and the player
    // takes 4.
    for (size_t i = 0; i < opponents.size(); ++i) CreateOpponent(opponents[i], i, count - static_cast<int>(i));
    CreatePlayer(count + 1);
}

OpponentStrength CarController::MeasureStrength() const {
    const CarId id = _game->SelectedCarId;
    OpponentStrength strength{_garage->GetCarSpecs(id), _game->GameplayType};
    if (strength.Mode == GameplayType::Career) {
        strength.Condition = _career->GetCurrentRaceCondition();
        // Only the distance between the ranks counts, not which is higher.
        strength.RankDifference = std::abs(_career->GetCurrentRaceRecommendedRank() - _garage->GetRank(id));
    } else if (strength.Mode == GameplayType::Tower) {
        std::tie(strength.Condition, strength.RankDifference) =
            _towers->GetCurrentRaceCondition(*_game->TowerConfig->SelectedStage);
    }
    // In other modes the condition and the rank difference stay as constructed.
    return strength;
}

void CarController::CreatePlayer(int sortingOrder) {
    _car = &Car::Create(_garage->GetConfig(_game->SelectedCarId), *_root);
    // In a duel the guest starts from the first opponent point, so the two players do not both
    // take the player's point.
    _car->PlaceOnPoint(_match->IsGuest() ? _startPoint->OpponentPoint(0) : _startPoint->PlayerPoint());
    _car->SetSortingOrder(sortingOrder);
    _car->IsPlayer = true;
    _car->GetNode().Tag = "Player";
    _input->SetCar(*_car);
    _positions->AddCar(*_car);
    // Raised last, so that listeners find the car placed, tagged and known to input and positions.
    _carReady.Execute();
}

void CarController::CreateOpponent(const PlayerData& data, size_t place, int sortingOrder) {
    velorun::Car& car = Car::Create(_garage->GetConfig(data.CarId), *_root);
    car.InitPlayerData(data);
    car.PlaceOnPoint(_startPoint->OpponentPoint(place));
    AddOpponent(car, sortingOrder);
}

Car& CarController::CreateMultiplayerCar(const MatchCarData& data) {
    _multiplayerOpponentScore = data.Score;
    velorun::Car& car = Car::Create(_garage->GetConfig(data.CarId), *_root);
    car.DriverName = data.Name;
    car.MakeReplica(data.Name);
    // The pose comes with the match data and not from the start points.
    car.Body().SetPose(data.Start.Position, data.Start.Angle);
    // Order 0 lies below every order that Spawn gives out, the lowest of which is 1.
    AddOpponent(car, 0);
    return car;
}

void CarController::AddOpponent(velorun::Car& car, int sortingOrder) {
    car.SetSortingOrder(sortingOrder);
    car.EnableHeadLight(false);
    car.GetNode().Tag = "Opponent";
    car.GetNode().Add<MapMarker>(MapMarkerType::Opponent);
    _opponents->AddCar(car);
    _positions->AddCar(car);
}

float CarController::OpponentSpeed(CarId id) {
    return _strength.Speed(_garage->GetConfig(id));
}

float CarController::OpponentAcceleration(CarId id) {
    return _strength.Acceleration(_garage->GetConfig(id));
}

float CarController::OpponentNitro(CarId id) {
    return _strength.Nitro(_garage->GetConfig(id));
}

}  // namespace velorun
