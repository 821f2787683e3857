/*
 * Runs the loading scene, which loads the lobby in the background and holds it back until the game
 * is ready. One routine does the work in order: consent, the lobby's load, a shortest stay, then
 * the services. `IsLoading` is cleared when this view is destroyed, provided that it let the lobby
 * in.
 */
#include "core/clock/ITimeService.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/flow/SceneInstaller.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/remote/IServerManager.hpp"
#include "core/settings/IPrivacyManager.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Label.hpp"
#include "store/messages/ICrmManager.hpp"

namespace velorun {

// Adds nothing of its own; the base points popups at this scene's services.
class LoadingSceneInstaller final : public SceneInstaller {};

/// Waits for consent, the clock, the remote configuration and the texts, and then lets the lobby in.
class LoadingView final : public Component {
    static constexpr float ShortestStay = 2;
    static constexpr int FramesPerDot = 10;
    static constexpr int MostDots = 3;

    void Prepare() override { StartRoutine(*this, Load()); }

    Routine Load() {
        // Nothing below starts until the policy is accepted, the lobby's load included.
        co_await Until([this] { return _privacy->IsPolicyAccepted(); });
        const Handle<Scene> lobby = _scenes->Load("Lobby", SceneMode::Single);
        // Set right after the load begins, so that the lobby can't take over as soon as it is
        // ready.
        lobby->AllowActivation = false;
        _progress->SetActive(true);
        EveryFrames(*this, FramesPerDot, [this, dots = 0]() mutable {
            // Runs 1, 2, 3 and back to 1: after three dots, 3 % 3 + 1 is 1.
            dots = dots % MostDots + 1;
            _loadingText->SetText("Loading" + std::string(size_t(dots), '.'));
        });

        // Real time, so the game's time scale does not stretch or stop the wait.
        co_await Seconds(ShortestStay, TimeBase::Real);
        co_await Until(
            [this] { return _time->TimeSet().Value() && _server->Data().Value() && _texts->Loaded().Value(); });
        // A reload of this scene may have called the lobby off meanwhile.
        if (!lobby || lobby->IsUnloading()) co_return;
        _messages->LoadingDone = true;
        // Sets both at once: the lobby may now replace this scene, and `OnDestroy` will know that
        // it was let in.
        lobby->AllowActivation = _letLobbyIn = true;
    }

    void OnDestroy() override {
        // When the loading scene is itself reloaded, the old view goes without clearing the flag,
        // which must stay set for the new one.
        if (_letLobbyIn) _game->IsLoading = false;
    }

    Child<Node> _progress{*this, "progress"};
    Child<Label> _loadingText{*this, "loading"};
    Inject<ICrmManager> _messages;
    Inject<IGameManager> _game;
    Inject<ILocalizationManager> _texts;
    Inject<IPrivacyManager> _privacy;
    Inject<IServerManager> _server;
    Inject<ITimeService> _time;
    Inject<SceneManager> _scenes;
    bool _letLobbyIn = false;
};

const ComponentType<LoadingSceneInstaller> LoadingSceneInstallerType;
const ComponentType<LoadingView> LoadingViewType;

}  // namespace velorun
