#pragma once

#include <vector>

#include "engine/ui/Button.hpp"

namespace velorun {

class GameButton;
class IGameController;
class IGamePauseManager;
class IInputController;

/// The root of the race's HUD. It shows itself while the race runs and is not paused.
class GameUI final : public Component {
public:
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }

    /// While true, the driving buttons can be moved about and drive nothing.
    void SetButtonConfigurable(bool configurable) const;
    void ResetButtonsPositions() const;

    /// Builds one of the race's other canvases beside the HUD.
    template <class View>
    View& AddView() const {
        return Instantiate<View>(*GetNode().Parent());
    }

private:
    void Setup() override;
    void WireButtons();
    void FollowRace() const;

    Child<Button> _pauseButton{*this, "pause"};
    Child<Node> _messages{*this, "messages"};
    Inject<IGameController> _game;
    Inject<IGamePauseManager> _pause;
    Inject<IInputController> _input;
    std::vector<GameButton*> _buttons;
};

}  // namespace velorun
