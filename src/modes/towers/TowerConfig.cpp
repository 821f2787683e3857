/*
 * Reads a tower and its stages from an archive, and fails on an empty list of either opponents or
 * stages.
 */
#include "modes/towers/TowerConfig.hpp"

namespace velorun {

void TowerConfig::Stage::Describe(Archive& archive) {
    archive("Cars", Cars);
    // TowerItem takes Cars.front() without a check, so the list must not be empty.
    if (Cars.empty()) archive.Fail("a stage needs an opponent");
    ReadLevel(archive, "LevelConfig", LevelConfig);
    RewardChoice::Describe(archive);
}

void TowerConfig::Describe(Archive& archive) {
    archive("Priority", Priority);
    archive("Title", Title);
    archive.Required("TitleKey", TitleKey);
    archive("Description", Description);
    archive("BgImage", BgImage);
    archive("Stages", Stages);
    if (Stages.empty()) archive.Fail("a tower needs a stage");
}

}  // namespace velorun
