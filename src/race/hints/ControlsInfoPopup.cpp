#include "engine/input/Input.hpp"
#include "lobby/popups/BasePopup.hpp"

namespace velorun {

/// Explains the controls before the first race.
class ControlsInfoPopup final : public BasePopup {
    void Prepare() override {
        BasePopup::Prepare();
        _goButton->Clicked.Subscribe(*this, HideThen({}));
        for (const Key key : {Key::Enter, Key::Space}) InputExtensions::WhenDown(*this, key, HideThen({}));
    }

    Child<Button> _goButton{*this, "go"};
};

const ComponentType<ControlsInfoPopup> ControlsInfoPopupType;

}  // namespace velorun
