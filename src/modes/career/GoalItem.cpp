/*
 * Labels one goal and tints its text and icon alike, green when the race or the career counts it
 * as met.
 */
#include "modes/career/GoalItem.hpp"

#include "core/flow/IGameManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

const ComponentType<GoalItem> GoalItemType;

void GoalItem::Init(const Flag& flag, bool metInThisRace) const {
    const LevelConfig* level = _gameManager->SelectedLevelConfig;
    // With no level selected, only `metInThisRace` can turn the goal green.
    const bool met = metInThisRace || (level && _careerManager->IsFlagCompleted(*level, flag));
    const Color color = met ? _colorsConfig->GreenColor : Color::White;
    _text->SetText(flag.Label());
    _text->SetColor(color);
    _icon->SetColor(color);
}

}  // namespace velorun
