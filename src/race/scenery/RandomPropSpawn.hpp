#pragma once

#include <map>

#include "engine/inject/Container.hpp"
#include "engine/templates/Template.hpp"

namespace velorun {

/// For each layer of props, where the last one was kept.
struct KeptProps final : Service {
    std::map<int, Vec2> LastPositions;
};

/// Thins out decoration: at its first activation a prop stays or hides, by chance and by its distance from the last
/// one.
class RandomPropSpawn final : public Component {
public:
    int Layer = 0;
    float MinSpawnDistance = 2;
    float SpawnProbability = 0.5F;

private:
    void Prepare() override;

    Inject<KeptProps> _kept;
};

}  // namespace velorun
