/*
 * Flattens the career into one list of levels, and decides which cars a level admits.
 */
#include "check/CareerLevels.hpp"

#include "core/config/CarConfig.hpp"
#include "engine/inject/Inject.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

std::vector<const LevelConfig*> CareerLevels() {
    std::vector<const LevelConfig*> levels;
    for (const ChapterConfig* chapter : Inject<ICareerManager>()->Chapters()) {
        for (const SeasonConfig* season : chapter->NotNullSeasons()) {
            // The pointers lead into the season's own list, so they hold only while that list
            // stays in place.
            for (const LevelConfig& level : season->Levels) levels.push_back(&level);
        }
    }
    return levels;
}

bool Allows(const SeasonLevel& level, const CarConfig& car) {
    // An empty list sets no limit. With no cars listed and Rare as the only rarity, every Rare car
    // gets in.
    const auto admits = [](const auto& list, auto value) {
        return list.empty() || std::ranges::count(list, value) > 0;
    };
    return admits(level.AvailableCars, car.Id) && admits(level.AvailableCarRarities, car.Rarity);
}

}  // namespace velorun
