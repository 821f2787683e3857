/*
 * Binds the lobby's view, navigation and screen stack into the scene's container: the view as the
 * existing child instance, the other two as classes behind their interfaces.
 */
#include "core/flow/SceneInstaller.hpp"
#include "lobby/frame/LobbyController.hpp"
#include "lobby/frame/LobbyUI.hpp"
#include "lobby/frame/ScreenManager.hpp"

namespace velorun {

class LobbyInstaller final : public SceneInstaller {
    void InstallBindings(Container& container) override {
        container.BindInstance(*_lobbyUI);
        container.Bind<LobbyController, ILobbyController>();
        container.Bind<ScreenManager, IScreenManager>();
    }

    Child<LobbyUI> _lobbyUI{*this, "lobby-ui"};
};

const ComponentType<LobbyInstaller> LobbyInstallerType;

}  // namespace velorun
