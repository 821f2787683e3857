#pragma once

#include "engine/ui/Button.hpp"
#include "lobby/widgets/TextWithMark.hpp"
#include "modes/career/SeasonImage.hpp"
#include "race/pause/GamePausePanel.hpp"

namespace velorun {

class IGameManager;
class IGamePauseManager;
class ILevelController;

/// The pause menu: the place, a career level's goals, and the way to three settings panels.
class GamePauseView final : public Component {
public:
    /// Opens on the menu, whatever showed last.
    void Show() const;
    void Hide() const { SetActive(false); }

private:
    void Prepare() override;
    void ShowGoals() const;
    void Wire(Button& button, GamePausePanel& panel);
    /// Null shows the menu.
    void ShowPanel(const GamePausePanel* shown) const;

    Child<Node> _containerObject{*this, "menu"};
    Child<TextWithMark> _envNameText{*this, "place-name"};
    Child<Node> _goalPanel{*this, "goal-panel"};
    Child<SeasonImage> _seasonImage{*this, "season"};
    Child<Button> _resumeButton{*this, "resume"};
    Child<Button> _exitRaceButton{*this, "exit-race"};
    Child<Button> _cameraButton{*this, "camera"};
    Child<Button> _soundButton{*this, "sound"};
    Child<Button> _controlsButton{*this, "controls"};
    Child<GamePausePanel> _cameraDistancePanel{*this, "camera-panel"};
    Child<GamePausePanel> _soundPanel{*this, "sound-panel"};
    Child<GamePausePanel> _controlsPanel{*this, "controls-panel"};
    Inject<IGameManager> _gameManager;
    Inject<IGamePauseManager> _pause;
    Inject<ILevelController> _level;
};

}  // namespace velorun
