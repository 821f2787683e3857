/*
 * Runs the pause menu, which shows either its main container or one of three settings panels.
 * `Prepare` fills in the place and the goals and wires the buttons; after that, clicks go to
 * `ShowPanel`, to the pause manager to resume, or to the game manager to leave.
 */
#include "race/pause/GamePauseView.hpp"

#include "core/config/EnvironmentConfig.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "race/level/ILevelController.hpp"
#include "race/pause/IGamePauseManager.hpp"

namespace velorun {

const ComponentType<GamePauseView> GamePauseViewType;

void GamePauseView::Show() const {
    // Picks the menu before the view is switched on, so a panel left open last time does not
    // reappear.
    ShowPanel(nullptr);
    SetActive(true);
}

void GamePauseView::Prepare() {
    _envNameText->SetText(_gameManager->SelectedEnvironmentConfig->Name);
    ShowGoals();
    _resumeButton->Clicked.Subscribe(*this, [this] { _pause->Resume(); });
    // Escape goes back from a settings panel through its own button, and from the menu to the race.
    Poll(
        *this, [this] { TapForKey(Key::Escape, *_resumeButton); }, Phase::Frame);
    _exitRaceButton->Clicked.Subscribe(*this, [this] { _gameManager->ExitGame(true); });
    Wire(*_cameraButton, *_cameraDistancePanel);
    Wire(*_soundButton, *_soundPanel);
    Wire(*_controlsButton, *_controlsPanel);
}

void GamePauseView::ShowGoals() const {
    const LevelConfig* level = _level->Config();
    // Other modes, and levels without a season, hide the goals; the checks also guard the
    // dereference below.
    const bool inCareer = _gameManager->GameplayType == GameplayType::Career && level && level->Season;
    _goalPanel->SetActive(inCareer);
    if (inCareer) _seasonImage->Init(*level->Season);
}

void GamePauseView::Wire(Button& button, GamePausePanel& panel) {
    button.Clicked.Subscribe(*this, [this, &panel] { ShowPanel(&panel); });
    panel.OnBack.Subscribe(*this, [this] { ShowPanel(nullptr); });
}

void GamePauseView::ShowPanel(const GamePausePanel* shown) const {
    _containerObject->SetActive(!shown);
    // With null no panel matches, so all three are switched off and the menu stays.
    for (const GamePausePanel* panel : {_cameraDistancePanel.Get(), _soundPanel.Get(), _controlsPanel.Get()})
        panel->SetActive(panel == shown);
}

}  // namespace velorun
