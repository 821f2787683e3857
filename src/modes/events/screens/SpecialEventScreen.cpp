/*
 * Shares the event's config through the game manager and builds one numbered item per stage from
 * it, again after each unloaded game.
 */
#include "modes/events/screens/SpecialEventScreen.hpp"

#include "core/flow/IGameManager.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/ISpecialEventsManager.hpp"
#include "modes/events/screens/SpecialEventStageItem.hpp"

namespace velorun {

const ComponentType<SpecialEventScreen> SpecialEventScreenType;

void SpecialEventScreen::Prepare() {
    _carContainer->Init(CarId::Tuatra);
    // Set before the first BuildStages, which reads the stages through this pointer, as the items
    // do when they ask for their state.
    _gameManager->SpecialEventConfig = &_specialEvents->GetConfig(EventId);
    _gameManager->OnGameUnloaded.Subscribe(*this, [this] { BuildStages(); });
    BuildStages();
}

void SpecialEventScreen::BuildStages() const {
    _itemsContainer->DestroyChildren();
    int number = 0;
    for (const SpecialEventStageConfig& stage : _gameManager->SpecialEventConfig->Stages)
        Instantiate<SpecialEventStageItem>(*_itemsContainer).Init(stage, ++number);
}

}  // namespace velorun
