/*
 * Fills the screen with a card for each road, and turns a press into a race setup followed by the
 * choice of a car.
 */
#include "modes/endless/EndlessRacesScreen.hpp"

#include "core/flow/IGameManager.hpp"
#include "garage/screens/GarageScreen.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "modes/endless/EndlessLevelItem.hpp"
#include "modes/endless/IEndlessRacesManager.hpp"

namespace velorun {

const ComponentType<EndlessRacesScreen> EndlessRacesScreenType;

void EndlessRacesScreen::Prepare() {
    // The callback keeps a reference to `level`, so the loop must run over the configuration's own
    // elements and not over copies.
    for (const EndlessLevelData& level : _endless->GetLevels())
        Instantiate<EndlessLevelItem>(*_container).Init(level, [this, &level] { OnPlay(level); });
}

void EndlessRacesScreen::OnPlay(const EndlessLevelData& level) const {
    if (!_endless->IsUnlocked()) return;
    _gameManager->GameplayType = GameplayType::Endless;
    _gameManager->SelectedLevelConfig = nullptr;
    _gameManager->SelectedEnvironmentConfig = level.Environment;

    GarageScreen::Settings garage;
    garage.Selection = true;
    // Captures the game manager instead of the screen, so the choice does not depend on this
    // screen still existing.
    garage.OnCarSelected = [game = &*_gameManager] { game->LoadGame(); };
    _screenManager->OpenScreen<GarageScreen>(std::move(garage));
}

}  // namespace velorun
