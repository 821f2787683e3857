#pragma once

#include "core/config/CarId.hpp"
#include "engine/reactive/ReactiveCommand.hpp"

namespace velorun {

class Car;
struct MatchCarData;

/// Puts the player's car and the opponents on the track.
class ICarController {
public:
    virtual ~ICarController() = default;

    /// Once, a few frames into the scene, when the player's car has been placed.
    virtual const ReactiveCommand<>& CarReady() const = 0;
    /// The player's car: null until then.
    virtual velorun::Car* Car() const = 0;

    /// An opponent's top speed in km/h, acceleration value and nitro capacity. Each call may draw anew.
    virtual float OpponentSpeed(CarId id) = 0;
    virtual float OpponentAcceleration(CarId id) = 0;
    virtual float OpponentNitro(CarId id) = 0;

    /// Enters the replica of the other player's car. Whoever asks for it moves it.
    virtual velorun::Car& CreateMultiplayerCar(const MatchCarData& data) = 0;
    /// The other player's rating; 0 in any other race.
    virtual int MultiplayerOpponentScore() const = 0;
};

}  // namespace velorun
