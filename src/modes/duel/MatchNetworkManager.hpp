/*
 * Holds the state of one duel and offers it to the rest of the game as read-only properties and
 * commands. Callers drive it through Connect, RaceStarted, Abandon, GiveUpOnTheRelay and
 * Disconnect, while the room service's events move it on from inside.
 */
#pragma once

#include "engine/inject/Container.hpp"
#include "engine/inject/Inject.hpp"
#include "engine/reactive/Handle.hpp"
#include "modes/duel/IMatchNetworkManager.hpp"

namespace velorun {

class IAccountManager;
class IGameManager;
class ILocalizationManager;
class IMultiplayerManager;
class IPopupManager;
class IRoomService;
class SceneManager;
class SearchingOpponentView;

class MatchNetworkManager final : public IMatchNetworkManager, public Service {
public:
    void Initialize() override;
    // Gives nothing back itself. A search or stake still open remains in MultiplayerManager's
    // repository and is dealt with when that manager next initializes.
    void Dispose() override { Disconnect(); }

    const ReactiveProperty<bool>& IsReady() const override { return _isReady; }
    const ReactiveProperty<bool>& IsOpponentJoined() const override { return _isOpponentJoined; }
    const ReactiveProperty<bool>& StartGame() const override { return _startGame; }
    bool OpponentFinished() const override { return _opponentFinished; }
    std::optional<int> FinishingPlace() const override { return _finishingPlace; }
    const ReactiveProperty<std::optional<MatchCarData>>& OpponentData() const override { return _opponentData; }
    const ReactiveCommand<>& OnOpponentLeft() const override { return _onOpponentLeft; }
    const ReactiveCommand<>& OnLinkLost() const override { return _onLinkLost; }

    void Connect() override;
    void Disconnect() override;
    void RaceStarted() override;
    void Abandon() override;
    void GiveUpOnTheRelay() override;

private:
    void Stake();
    void OnJoinedRoom();
    void OnEvent(const RoomEvent& event);
    void OnOpponentCar(const RoomEvent& event);
    void OnFinish(bool own);
    void OnPlayerLeftRoom();
    void OnDisconnected(DisconnectCause cause);
    /// Abandons the match, and tells the player why.
    void CallOff(std::string_view reasonKey);
    void Tell(std::string_view titleKey, std::string message);
    void CloseOverlay() const;

    Inject<IRoomService> _rooms;
    Inject<IGameManager> _game;
    Inject<IMultiplayerManager> _multiplayer;
    Inject<IAccountManager> _account;
    Inject<IPopupManager> _popups;
    Inject<ILocalizationManager> _texts;
    Inject<SceneManager> _scenes;

    ReactiveProperty<bool> _isReady;
    ReactiveProperty<bool> _isOpponentJoined;
    ReactiveProperty<bool> _startGame;
    ReactiveProperty<std::optional<MatchCarData>> _opponentData;
    ReactiveCommand<> _onOpponentLeft;
    ReactiveCommand<> _onLinkLost;
    Handle<SearchingOpponentView> _overlay;
    // Empty until the first finish that counts, then 1 or 2 until Disconnect.
    std::optional<int> _finishingPlace;
    // Tells that a match was begun and not yet closed, not that the link is up: it stays set after
    // a loss during the search, so that Abandon can still refund.
    bool _connected = false;
    // Parts the two ways out: refund while false, forfeit once true.
    bool _staked = false;
    bool _carsOff = false;
    bool _opponentFinished = false;
};

}  // namespace velorun
