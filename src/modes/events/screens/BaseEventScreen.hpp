#pragma once

#include "core/flow/GameplayType.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "modes/events/screens/EventKind.hpp"

namespace velorun {

class IGameManager;
class ILobbyController;
class ILocalizationManager;
class IPopupManager;
class IScreenManager;
class ISocialManager;

/// The page of one race that costs tickets: its missions, the best time, and the way to the garage and the race.
class BaseEventScreen : public BaseScreen {
public:
    void Play();
    void ShowLeaderboard() const;
    void UpdateLeaderboardButton() const;

protected:
    explicit BaseEventScreen(bool special) : _events(special) {}

    /// Fills the page. It is called again after every race.
    virtual void Refresh();
    /// In milliseconds; 0 when there is none.
    virtual double BestTime() const = 0;

    /// Null until the screen has been given its settings.
    const EventConfig* _config = nullptr;
    Inject<IGameManager> _gameManager;

private:
    void Prepare() override;
    void OnEnable() override { UpdateLeaderboardButton(); }
    void OnDestroy() override;

    GameplayType Mode() const { return _events.IsSpecial ? GameplayType::SpecialEvent : GameplayType::Event; }
    void AddMission(const EventMission& mission) const;
    /// Offers the refill when they are short.
    bool HasTickets() const;
    void StartRace() const;
    void ReturnFromRace();

    Child<Node> _itemsContainer{*this, "missions"};
    Child<Picture> _bgImage{*this, "background"};
    Child<Label> _titleText{*this, "title"};
    Child<Label> _ticketText{*this, "cost"};
    Child<Label> _bestTimeText{*this, "best-time"};
    Child<Button> _leaderboardButton{*this, "leaderboard"};
    Child<Button> _nextButton{*this, "choose-ride"};
    Inject<ILobbyController> _lobbyController;
    Inject<ILocalizationManager> _localization;
    Inject<IPopupManager> _popups;
    Inject<IScreenManager> _screenManager;
    Inject<ISocialManager> _socialManager;
    EventKind _events;
};

}  // namespace velorun
