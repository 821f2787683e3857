#include "engine/input/Input.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// Explains the controls before the first race.
class ControlsInfoPopup final : public BasePopup {
    void Prepare() override {
        BasePopup::Prepare();
        _goButton->Clicked.Subscribe(*this, HideThen({}));
        // Enter presses the button, as in every popup. The nitro's key is the nearest to hand while learning to drive.
        InputExtensions::WhenDown(*this, Key::Space, HideThen({}));
    }

    Child<Button> _goButton{*this, "go"};
};

const ComponentType<ControlsInfoPopup> ControlsInfoPopupType;

}  // namespace velorun
