/*
 * Finds the HUD in the race's node tree and registers it with the race's interface services in the
 * container.
 */
#include "race/hud/RaceInterface.hpp"

#include "race/hints/GameTutorialManager.hpp"
#include "race/hud/GameUI.hpp"
#include "race/pause/GamePauseManager.hpp"
#include "race/pause/TimeFreeze.hpp"
#include "race/results/GameResultsManager.hpp"
#include "race/results/RaceSettlement.hpp"

namespace velorun {

void InstallRaceInterface(Container& container, Node& root) {
    auto* hud = root.GetInChildren<GameUI>();
    // Stops a template without a HUD here, under its own name, before a null pointer is
    // dereferenced for the binding.
    if (!hud) throw ContentError(root.TemplateName, "a race needs a GameUI");
    container.BindInstance(*hud);
    container.Bind<TimeFreeze>();
    container.Bind<GamePauseManager, IGamePauseManager>();
    container.Bind<RaceSettlement>();
    container.Bind<GameResultsManager, IGameResultsManager>();
    container.Bind<GameTutorialManager>();
}

}  // namespace velorun
