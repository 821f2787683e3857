/*
 * Shows a car's rank against its maximum, with an optional recommended rank and an upgrade gain. A
 * recommendation above 0 also tints the rank in the colour that the career manager gives for the
 * current race.
 */
#include "garage/panels/RankContainer.hpp"

#include "engine/util/NumberExtensions.hpp"
#include "engine/util/ValueExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

const ComponentType<RankContainer> RankContainerType;

int ShownMaxRank(const IGarageManager& garage, CarId id, bool unlocked) {
    return unlocked ? garage.GetCurrentStarMaxRank(id) : garage.GetStarMaxRank(id, 1);
}

std::string FormatRank(int rank, int max, std::optional<Color> color) {
    const std::string number = FormatWithCommas(rank);
    // Only the rank is wrapped in the colour; the slash and the maximum stay plain.
    return (color ? Colored(number, *color) : number) + "/" + FormatWithCommas(max);
}

void RankContainer::Init(int rank, int starMaxRank, int recommendedRank) const {
    std::optional<Color> color;
    _recommendedRank->SetActive(recommendedRank > 0);
    if (recommendedRank > 0) {
        _recommendedRank->Init(recommendedRank);
        color = _career->GetCurrentRaceConditionColor();
    }
    _text->SetText(FormatRank(rank, starMaxRank, color));
}

void RankContainer::SetAddValueText(int value) const {
    _addValueText->SetText("+" + FormatWithCommas(value));
    // A gain of 0 or less is hidden.
    _addValueText->SetActive(value > 0);
}

}  // namespace velorun
