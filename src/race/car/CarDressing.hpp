#pragma once

// Decides a car's driver name and the colours of its parts, for `CarPainter` to put on.
namespace velorun {

class Car;
class CarLook;
struct PlayerData;

/// Lists the paintable parts that the drawing has, with no colour chosen.
void GatherParts(Car& car, const CarLook& look);

/// The account's name and the garage's paint.
void DressAsPlayer(Car& car);

void DressAsOpponent(Car& car, const PlayerData& opponent);

}  // namespace velorun
