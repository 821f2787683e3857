#include "engine/ui/Button.hpp"
#include "lobby/frame/ILobbyController.hpp"

namespace velorun {

namespace Panels {

/// A tile, or any button, that opens a screen: `screen="TowersScreen"`.
class BasePanel final : public Component {
    void Read(const Attributes& attributes) override { attributes("screen", _screen); }
    void Prepare() override {
        _button->Clicked.Subscribe(*this, [this] { _lobbyController->OpenScreen(_screen); });
    }

    Child<Button> _button{*this, "."};
    Inject<ILobbyController> _lobbyController;
    std::string _screen;
};

}  // namespace Panels

const ComponentType<Panels::BasePanel> BasePanelType("screen");

}  // namespace velorun
