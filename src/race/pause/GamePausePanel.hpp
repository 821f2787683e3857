#pragma once

#include "engine/ui/Button.hpp"

namespace velorun {

/// Base of the pause menu's settings panels: `CameraDistancePanel`, `SoundPanel` and `ControlsPanel`.
class GamePausePanel : public Component {
public:
    ReactiveCommand<> OnBack;

protected:
    void Prepare() override;

private:
    Child<Button> _backButton{*this, "panel-back"};
};

}  // namespace velorun
