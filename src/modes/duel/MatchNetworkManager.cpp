/*
 * Runs one duel through the room relay, from the search for an opponent to the finish. Connect
 * joins or creates a room, OnJoinedRoom checks its level and loads the game, OnOpponentCar takes
 * the other player's data, and the master's start event sets _startGame, which stakes the race.
 * The stake is the dividing line: before it a failure goes through Abandon and gives back ticket
 * and fuel, after it leaving costs rating. Disconnect puts the match state back, so the same
 * object can serve the next match.
 */
#include "modes/duel/MatchNetworkManager.hpp"

#include <cmath>

#include "core/account/IAccountManager.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/ILocalizationManager.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/SceneManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/popups/MessagePopup.hpp"
#include "modes/duel/IMultiplayerManager.hpp"
#include "modes/duel/SearchingOpponentView.hpp"
#include "platform/rooms/IRoomService.hpp"
#include "platform/rooms/RoomProtocol.hpp"
#include "race/track/Level.hpp"

namespace velorun {

namespace {

constexpr auto LevelProperty = "level";
constexpr auto LogTag = "<color=#00ff00>MatchNetworkManager</color>";

/// How far apart two builds of the game may place one line of the track.
constexpr float FinishLineTolerance = 0.5F;

// Works the line out from the level's own track file, so the answer follows the track data that
// this build carries.
float FinishLineOf(const LevelConfig& level) {
    return Level::FinishLineX(*Assets::Shared().Load<TrackFile>(level.AssetName));
}

bool IsNear(const RoomProperties& properties, const std::string& name, float x) {
    const std::optional<float> value = FloatProperty(properties, name);
    // Without a value the answer is no. With the line at 100 here, a room that says 100.5 still
    // agrees and one that says 100.6 does not.
    return value && std::abs(*value - x) <= FinishLineTolerance;
}

/// Whether the room's creator put the track and its finish line where this game does: the relay takes a finish only
/// from a car that has driven from the one to the other.
bool AgreesOnTheTrack(const RoomProperties& properties, const LevelConfig& level) {
    return IsNear(properties, RoomProtocol::StartProperty, Level::StartX) &&
           IsNear(properties, RoomProtocol::FinishProperty, FinishLineOf(level));
}

}  // namespace

void MatchNetworkManager::Initialize() {
    _rooms->Joined.Subscribe(*this, [this] { OnJoinedRoom(); });
    _rooms->EventReceived.Subscribe(*this, [this](const RoomEvent& event) { OnEvent(event); });
    _rooms->PlayerEntered.Subscribe(
        *this, [](const RoomPlayer& player) { Log::Debug("{} player {} entered the room", LogTag, player.Number); });
    _rooms->PlayerLeft.Subscribe(*this, [this] { OnPlayerLeftRoom(); });
    _rooms->Disconnected.Subscribe(*this, [this](DisconnectCause cause) { OnDisconnected(cause); });

    _startGame.WhenTrue(*this, [this] {
        CloseOverlay();
        Stake();
    });
    // Leaving before the countdown, or starting over at the loading scene then, takes the race away.
    _game->OnGameUnloaded.Subscribe(*this, [this] { _staked ? Disconnect() : Abandon(); });
    _scenes->SceneLoaded.Subscribe(*this, [this] {
        if (_game->IsLoading) _staked ? Disconnect() : Abandon();
    });
}

void MatchNetworkManager::Connect() {
    // The type is tested first, so a call outside a duel leaves _connected alone. Once it is set,
    // further calls do nothing until Disconnect clears it.
    if (_game->GameplayType != GameplayType::Multiplayer || std::exchange(_connected, true)) return;
    // The level counts only if this player turns out to be the one who creates the room.
    const int level = Random::Shared().Range(0, int(_multiplayer->Levels().size()));
    const float finish = FinishLineOf(*_multiplayer->Levels()[size_t(level)]);
    // The properties tell whoever joins which level was drawn, by its index in Levels(), and where
    // this build puts both lines. OnJoinedRoom compares them with its own.
    _rooms->JoinRandomOrCreateRoom(_account->Name().Value(),
                                   {.MaxPlayers = 2,
                                    .Properties = {{LevelProperty, level},
                                                   {RoomProtocol::StartProperty, Level::StartX},
                                                   {RoomProtocol::FinishProperty, finish}}});
    _overlay = Instantiate<SearchingOpponentView>("SearchingForOpponentView", _scenes->Root());
    _multiplayer->BeginSearch(_game->SelectedCarId);
}

void MatchNetworkManager::Disconnect() {
    if (!std::exchange(_connected, false)) return;
    _rooms->Disconnect();
    _isOpponentJoined.Set(false);
    _isReady.Set(false);
    _startGame.Set(false);
    _opponentData.Set({});
    _finishingPlace.reset();
    _opponentFinished = _staked = _carsOff = false;
    CloseOverlay();
}

// Turns the search into a race that counts: the search ends without a refund, and the loss is put
// on record against the opponent's score, or against 0 if no data came. The exchange keeps it to
// once a match.
void MatchNetworkManager::Stake() {
    if (std::exchange(_staked, true)) return;
    const std::optional<MatchCarData>& opponent = _opponentData.Value();
    _multiplayer->EndSearch(false);
    _multiplayer->StakeRace(opponent ? opponent->Score : 0);
}

void MatchNetworkManager::RaceStarted() {
    // Finishes are counted from here on, and only in a staked match; OnFinish drops those that
    // come earlier.
    _carsOff = _staked;
}

void MatchNetworkManager::Abandon() {
    // Does nothing once the race is staked, so a refund and a forfeit cannot both come from one
    // match.
    if (!_connected || _staked) return;
    // This comes first because it clears _connected: if leaving the game brings the unload handler
    // back into Abandon, that call returns at once and the refund is not run twice.
    Disconnect();
    _game->ExitGame(true);
    _multiplayer->EndSearch(true);
}

void MatchNetworkManager::CallOff(std::string_view reasonKey) {
    Abandon();
    Tell("duel_called_off", _texts->GetText(reasonKey) + "<br>" + _texts->GetText("duel_refunded"));
}

void MatchNetworkManager::Tell(std::string_view titleKey, std::string message) {
    _popups->ShowPopup<MessagePopup>([this, title = _texts->GetText(titleKey), message](MessagePopup& popup) {
        popup.Init(title, message, _texts->GetText("ok"), {}, false);
    });
}

void MatchNetworkManager::CloseOverlay() const {
    // Called at the start of the race and again from Disconnect, so it has to bear an overlay that
    // is already gone.
    if (_overlay) _overlay->GetNode().Destroy();
}

void MatchNetworkManager::OnJoinedRoom() {
    const auto property = _rooms->Properties().find(LevelProperty);
    const int* index = property == _rooms->Properties().end() ? nullptr : std::get_if<int>(&property->second);
    // The index comes from the room, so its presence, type and range are checked before it is
    // used. With three levels 0 to 2 pass, and 3 calls the match off.
    if (!index || *index < 0 || *index >= std::ssize(_multiplayer->Levels())) return CallOff("duel_mismatch");

    const LevelConfig* level = _multiplayer->Levels()[size_t(*index)];
    if (!AgreesOnTheTrack(_rooms->Properties(), *level)) return CallOff("duel_mismatch");
    Log::Debug("{} joined a room on {}", LogTag, level->AssetName);
    _game->GameplayType = GameplayType::Multiplayer;
    _game->SelectedLevelConfig = level;
    _game->SelectedEnvironmentConfig = level->Environment;
    _game->LoadGame();
    // Raised last, so whoever waits for it finds the level and environment already selected.
    _isReady.Set(true);
}

void MatchNetworkManager::OnEvent(const RoomEvent& event) {
    const bool own = event.Sender == _rooms->LocalPlayer();
    switch (MatchEventCode(event.Code)) {
        case MatchEventCode::PlayerJoined: return OnOpponentCar(event);
        case MatchEventCode::Start:
            // Once true, the flag stays true whatever arrives later. Until then a start counts
            // only from the master and only after the opponent's car has been read, since Stake
            // needs that score.
            return _startGame.Set(_startGame.Value() || (event.FromMaster && _isOpponentJoined.Value()));
        case MatchEventCode::Finish: return OnFinish(own);
    }
}

void MatchNetworkManager::OnOpponentCar(const RoomEvent& event) {
    // The first car accepted holds for the whole match; later ones are ignored, and none is taken
    // after the stake.
    if (_isOpponentJoined.Value() || _staked) return;
    const auto data = MatchCarData::Read(event);
    if (!data) return CallOff("duel_mismatch");

    _isOpponentJoined.Set(true);
    _opponentData.Set(data);
    // Only the master answers with the start, so the room gets it from one side. The opponent's
    // data is stored by now, ready for Stake when the event comes back to this player too.
    if (_rooms->IsMasterClient()) {
        _rooms->RaiseEvent(std::uint8_t(MatchEventCode::Start), {}, {.To = Receivers::All, .AddToRoomCache = true});
    }
}

void MatchNetworkManager::OnFinish(bool own) {
    // The relay passes on a finish only from a car that has reached the line, but it cannot see the countdown.
    if (!_carsOff) return;
    _opponentFinished |= !own;
    // The first finish heard decides the place: the player's own gives 1, the opponent's gives 2.
    // A later one cannot change it, though it can still set _opponentFinished.
    if (!_finishingPlace) _finishingPlace = own ? 1 : 2;
}

void MatchNetworkManager::OnPlayerLeftRoom() {
    Log::Debug("{} the other player left", LogTag);
    if (!_staked) return CallOff("duel_opponent_left");
    _isOpponentJoined.Set(false);
    // Listeners run before Disconnect, while the opponent's data and the finishing place can still
    // be read.
    _onOpponentLeft.Execute();
    Disconnect();
}

void MatchNetworkManager::OnDisconnected(DisconnectCause cause) {
    Log::Debug("{} disconnected: {}", LogTag, Describe(cause));
    if (_overlay) _overlay->ShowNoConnection();
    GiveUpOnTheRelay();
}

void MatchNetworkManager::GiveUpOnTheRelay() {
    // Before the stake the match stays as it is: the overlay shows the lost connection, and its
    // back button leads to Abandon and the refund.
    if (!_staked) return;
    // Nobody can tell a lost link from a quit, so it costs what quitting would: racing on alone would win nothing.
    const bool decided = _finishingPlace.has_value();
    // The place is noted above because Disconnect resets it. A player whose place was already
    // settled is not told of a lost race.
    _onLinkLost.Execute();
    Disconnect();
    if (!decided) Tell("duel_link_lost", _texts->GetText("duel_link_lost_note"));
}

}  // namespace velorun
