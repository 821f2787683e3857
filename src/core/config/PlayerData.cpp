/*
 * Reads an opponent's definition: the car is required, and so are the part and colour of each
 * painted part. `Position`, `Finished` and `Time` are left out, as they belong to a race's
 * results.
 */
#include "core/config/PlayerData.hpp"

#include "engine/assets/Assets.hpp"

namespace velorun {

void PlayerCarPartColor::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive.Required("Color", Color);
}

void PlayerData::Describe(Archive& archive) {
    archive("Name", Name);
    archive.Required("CarId", CarId);
    ReadReference(archive, "CarColorConfig", CarColorConfig);
    archive("PartColors", PartColors);
    archive("RandomColor", RandomColor);
}

}  // namespace velorun
