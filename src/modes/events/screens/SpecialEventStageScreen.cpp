/*
 * Takes a stage from the screen's settings, shares it through the game manager and supplies its
 * best time.
 */
#include "modes/events/screens/SpecialEventStageScreen.hpp"

#include "core/flow/IGameManager.hpp"
#include "modes/events/EventConfig.hpp"

namespace velorun {

const ComponentType<SpecialEventStageScreen> SpecialEventStageScreenType;

void SpecialEventStageScreen::Init(const std::any& parameters) {
    const auto* settings = std::any_cast<Settings>(&parameters);
    // The pointer form of any_cast gives null for an empty or different value, and the screen then
    // stays as it was.
    if (!settings) return;
    _config = _stage = settings->Config;
    _gameManager->SpecialEventStageConfig = _stage;
    Refresh();
}

double SpecialEventStageScreen::BestTime() const {
    return _specialEvents->GetEventBestTime(_gameManager->SpecialEventConfig->Id, *_stage);
}

}  // namespace velorun
