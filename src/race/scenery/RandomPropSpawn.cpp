/*
 * Keeps a prop if it lies far enough from the last one kept in its layer and a random draw allows
 * it, and hides it otherwise.
 */
#include "race/scenery/RandomPropSpawn.hpp"

#include "engine/base/Random.hpp"

namespace velorun {

void RandomPropSpawn::Prepare() {
    const Vec2 position = GetNode().WorldPosition();
    const auto last = _kept->LastPositions.find(Layer);
    const bool hasRoom = last == _kept->LastPositions.end() || (position - last->second).Length() > MinSpawnDistance;
    if (hasRoom && Random::Shared().Value() < SpawnProbability) {
        // A hidden prop leaves the mark alone, so it does not cost the next one its room.
        _kept->LastPositions[Layer] = position;
    } else {
        SetActive(false);
    }
}

}  // namespace velorun
