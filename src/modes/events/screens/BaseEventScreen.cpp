/*
 * Runs the page of an event from its missions to the start of its race. Play stores the choices in
 * the game manager and opens the garage; choosing a car there leads to StartRace, which spends the
 * tickets and loads the game. When the game is unloaded, the page is filled again. A derived
 * screen sets the config before it calls Refresh, and supplies the best time.
 */
#include "modes/events/screens/BaseEventScreen.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "core/social/ISocialManager.hpp"
#include "engine/reactive/WhileAlive.hpp"
#include "garage/screens/GarageScreen.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/events/EventConfig.hpp"
#include "modes/events/screens/EventMissionItem.hpp"
#include "modes/events/screens/EventMissionNeededStarsContainer.hpp"
#include "modes/events/screens/RefillTicketsPopup.hpp"
#include "modes/leaderboard/LeaderboardScreen.hpp"

namespace velorun {

void BaseEventScreen::Prepare() {
    _nextButton->Clicked.Subscribe(*this, [this] { Play(); });
    _leaderboardButton->Clicked.Subscribe(*this, [this] { ShowLeaderboard(); });
    _gameManager->OnGameUnloaded.Subscribe(*this, [this] { ReturnFromRace(); });
}

void BaseEventScreen::OnDestroy() {
    // Takes back the flags that Play sets, so that they don't outlive this page. The game manager
    // may already be gone when the screen is destroyed, hence TryGet.
    if (IGameManager* game = _gameManager.TryGet()) game->UseMaxedCar = game->FreeTryCar = game->DontUseFuel = false;
}

void BaseEventScreen::Refresh() {
    _titleText->SetText(_localization->GetText(_config->TitleKey, _events.IsSpecial));
    _ticketText->SetText(std::to_string(_config->Tickets));
    _bgImage->SetSource(_config->EventScreenBgReference);
    // Refresh runs again after each race, so the old items go first; otherwise every mission would
    // be listed twice.
    _itemsContainer->DestroyChildren();
    for (const EventMission& mission : _config->Missions) AddMission(mission);

    // A best time of 83456 ms shows as 01:23.456. With none, the label keeps the text it has.
    if (const auto best = TimeSpan::FromMilliseconds(BestTime()); best > TimeSpan())
        _bestTimeText->SetText(fmt::format("{:02}:{:02}.{:03}", best.Minutes(), best.Seconds(), best.Milliseconds()));
    UpdateLeaderboardButton();
}

void BaseEventScreen::AddMission(const EventMission& mission) const {
    // Only a goal of two or more stars puts the notice before the mission; the first such goal
    // gives the number.
    const auto stars = std::ranges::find_if(
        mission.Flags, [](const Flag& flag) { return flag.Goal == RaceGoal::UseCarWithStars && flag.Value > 1; });
    if (stars != mission.Flags.end())
        Instantiate<EventMissionNeededStarsContainer>(*_itemsContainer).Init(stars->Value);
    EventMissionItem::Create(*_itemsContainer, _events.IsSpecial).Init(mission, false);
}

void BaseEventScreen::UpdateLeaderboardButton() const {
    // OnEnable can call this before the screen has its settings, so the config is checked before
    // its leaderboard id is read.
    _leaderboardButton->SetActive(_socialManager->IsAuthenticated().Value() && _config &&
                                  !_config->CurrentLeaderboardId().empty());
}

void BaseEventScreen::ShowLeaderboard() const {
    _lobbyController->OpenScreen<LeaderboardScreen>(
        LeaderboardScreen::Settings{.Id = _config->CurrentLeaderboardId(), .GameplayType = Mode()});
}

// Not a mere question: a shortage also opens the refill popup, so callers just return on false.
bool BaseEventScreen::HasTickets() const {
    if (_events->CheckForTickets(_config->Tickets)) return true;
    RefillTicketsPopup::Open(*_popups, _events.IsSpecial);
    return false;
}

void BaseEventScreen::Play() {
    // Asked before the garage too, because choosing a car spends its fuel.
    if (!_config || !HasTickets()) return;
    // Only the daily event is stored here; this page has no special event or stage to store.
    if (!_events.IsSpecial) _gameManager->EventConfig = _config;
    _gameManager->SelectedEnvironmentConfig = _config->LevelConfig->Environment;
    _gameManager->SelectedLevelConfig = _config->LevelConfig;
    _gameManager->GameplayType = Mode();
    _gameManager->UseMaxedCar = _config->UseMaxCar;
    _gameManager->FreeTryCar = _config->FreeTry;
    _gameManager->DontUseFuel = _config->DontUseFuel;

    GarageScreen::Settings garage;
    garage.Selection = true;
    garage.AvailableCars = _config->AvailableCars;
    garage.AvailableCarRarities = _config->AvailableCarRarities;
    // The callback captures this screen but is held by the garage, so it is tied to the screen's
    // lifetime.
    garage.OnCarSelected = WhileAlive(*this, [this] { StartRace(); });
    _screenManager->OpenScreen<GarageScreen>(std::move(garage));
}

void BaseEventScreen::StartRace() const {
    // Checked again because the count may have changed while the garage was open.
    if (!HasTickets()) return;
    _events->UseTickets(_config->Tickets);
    _gameManager->LoadGame();
}

void BaseEventScreen::ReturnFromRace() {
    // The page shows the present counts without animation, so the list of recent completions is
    // dropped before it is filled.
    _events->ClearRecentlyCompletedMissions();
    if (_config) Refresh();
}

}  // namespace velorun
