/*
 * Declares the service behind ILobbyController, which holds no navigation state but the inherited
 * back action; the stack itself lives in the screen manager.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "lobby/frame/ILobbyController.hpp"

namespace velorun {

class IAccountManager;
class IAudioManager;
class ICrmManager;
class IGameManager;
class IGarageManager;
class IPendingRewards;
class IScreenManager;
class LobbyUI;

class LobbyController final : public ILobbyController, public Service {
public:
    using ILobbyController::OpenScreen;

    void Initialize() override;

    // Overriding this hides the inherited templates of the same name. The using declaration above
    // brings them back for calls such as OpenScreen<GarageScreen>().
    void OpenScreen(std::string_view type, std::any parameters) override;
    void GoHome() override;

private:
    void WireTopBar();
    void GoBack();
    void ShowHome();
    void HideForRace();
    void Restore();

    Inject<IAccountManager> _account;
    Inject<IAudioManager> _audio;
    Inject<ICrmManager> _messages;
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<IPendingRewards> _pending;
    Inject<IScreenManager> _screens;
    Inject<LobbyUI> _ui;
};

}  // namespace velorun
