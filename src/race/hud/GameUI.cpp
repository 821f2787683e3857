/*
 * Connects the HUD's buttons to the input and pause controllers, and decides when the HUD is
 * visible. Setup gathers the buttons, wires them, and then follows both the start and the pause.
 * Either change leads to FollowRace, which works out everything from the two current values, so it
 * does not matter which changed first.
 */
#include "race/hud/GameUI.hpp"

#include "race/flow/IGameController.hpp"
#include "race/hud/GameButton.hpp"
#include "race/input/IInputController.hpp"
#include "race/pause/IGamePauseManager.hpp"

namespace velorun {

const ComponentType<GameUI> GameUIType;

void GameUI::Setup() {
    _buttons = GetNode().GetAllInChildren<GameButton>();
    WireButtons();
    _game->Started().Subscribe(*this, [this] { FollowRace(); });
    _pause->IsPaused().SubscribeToChanges(*this, [this] { FollowRace(); });
}

void GameUI::WireButtons() {
    _pauseButton->Clicked.Subscribe(*this, [this] { _pause->Pause(); });
    for (const NitroButton* button : GetNode().GetAllInChildren<NitroButton>())
        button->OnDown.Subscribe(*this, [this] { _input->TapNitro(); });
    for (const SpinCarButton* button : GetNode().GetAllInChildren<SpinCarButton>())
        button->OnDown.Subscribe(*this, [this] { _input->Spin(); });
    // The brake is held rather than tapped, so it needs both ends of the press. GameButton also
    // sends OnUp when it is disabled, so hiding the HUD lets the brake go.
    for (const BrakeButton* button : GetNode().GetAllInChildren<BrakeButton>()) {
        button->OnDown.Subscribe(*this, [this] { _input->HoldBrake(true); });
        button->OnUp.Subscribe(*this, [this] { _input->HoldBrake(false); });
    }
}

void GameUI::FollowRace() const {
    const bool paused = _pause->IsPaused().Value();
    // The pause menu shows the HUD again to have its buttons moved, without these two.
    _pauseButton->SetActive(!paused);
    _messages->SetActive(!paused);
    SetActive(_game->Started().Value() && !paused);
}

void GameUI::SetButtonConfigurable(bool configurable) const {
    // The wiring stays in place; the buttons themselves keep their commands quiet while the flag
    // is set.
    for (GameButton* button : _buttons) button->IsConfigurable = configurable;
}

void GameUI::ResetButtonsPositions() const {
    for (GameButton* button : _buttons) button->ResetPosition();
}

}  // namespace velorun
