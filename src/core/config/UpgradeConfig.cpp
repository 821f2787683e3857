/*
 * Reads upgrade tracks, nested from the configuration through its data to one store for each spec.
 * A store holds its upgrade levels and three lists of import parts, one for each rarity it tells
 * apart.
 */
#include "core/config/UpgradeConfig.hpp"

#include "engine/data/Archive.hpp"

namespace velorun {

void UpgradeLevel::Describe(Archive& archive) {
    archive("StarsNeeded", StarsNeeded);
    archive("Price", Price);
    archive("UpgradeValue", UpgradeValue);
}

void ImportPart::Describe(Archive& archive) {
    archive("LevelNeeded", LevelNeeded);
    archive("Price", Price);
    archive("Value", Value);
}

const std::vector<ImportPart>& UpgradeStore::GetPartsByRarity(Rarity rarity) const {
    // Any rarity other than `Common` and `Rare` gets the epic list. The result refers into the
    // store, so it must not outlive it.
    return rarity == Rarity::Common ? CommonImportParts : rarity == Rarity::Rare ? RareImportParts : EpicImportParts;
}

void UpgradeStore::Describe(Archive& archive) {
    archive.Required("SpecType", SpecType);
    archive("RankMultiplier", RankMultiplier);
    archive("UpgradesRankMultiplier", UpgradesRankMultiplier);
    archive("Levels", Levels);
    archive("CommonImportParts", CommonImportParts);
    archive("RareImportParts", RareImportParts);
    archive("EpicImportParts", EpicImportParts);
}

void UpgradeData::Describe(Archive& archive) {
    archive("UpgradeStores", UpgradeStores);
}
void UpgradeConfig::Describe(Archive& archive) {
    // Only the outer object is required: an empty "Data" is accepted and gives no tracks.
    archive.Required("Data", Data);
}

}  // namespace velorun
