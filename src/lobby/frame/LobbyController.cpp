/*
 * Ties the top bar, the home page and the screen stack together. Button taps and messages lead to
 * OpenScreen, GoBack or GoHome, which drive the screen manager and then set the bar to match. The
 * home page returns whenever the stack runs empty. Race loading hides the whole view and unloading
 * brings it back, with the music changed each time.
 */
#include "lobby/frame/LobbyController.hpp"

#include "core/account/IAccountManager.hpp"
#include "core/audio/IAudioManager.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/products/IPendingRewards.hpp"
#include "engine/ui/EventSystem.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "lobby/frame/LobbyUI.hpp"
#include "store/messages/ICrmManager.hpp"
#include "store/screen/StoreScreen.hpp"

namespace velorun {

// Declarations are enough, since only the type names are used. StoreScreen is included in full
// because its Settings are built here.
class CarScreen;
class GarageScreen;
class ProfileScreen;
class SettingsScreen;

void LobbyController::Initialize() {
    WireTopBar();
    _audio->Play(AudioId::LobbyMusic);
    // Subscriptions are made with this service as their owner.
    _game->OnStartLoadingGame.Subscribe(*this, [this] { HideForRace(); });
    _game->OnGameUnloaded.Subscribe(*this, [this] { Restore(); });
    _screens->AllScreensClosed().Subscribe(*this, [this] { ShowHome(); });
    // A hidden screen must not swallow Back. It sets its action again when it returns.
    _screens->ScreenClosed().Subscribe(*this, [this](const auto& /*screen*/) { PriorityBackButtonAction = {}; });
    // The message carries only the screen's class name, so the screen gets empty parameters.
    _messages->OpenScreen.Subscribe(*this, [this](const std::string& screen) { OpenScreen(screen, {}); });
    OnNextFrame(*this, [this] { _pending->ShowAll(); });
}

void LobbyController::WireTopBar() {
    LobbyTopBar& bar = *_ui->TopBar;
    bar.BackButton->Clicked.Subscribe(*this, [this] { GoBack(); });
    bar.HomeButton->Clicked.Subscribe(*this, [this] { GoHome(); });
    bar.GarageButton->Clicked.Subscribe(*this, [this] { OpenScreen<GarageScreen>(); });
    bar.ProfileButton->Clicked.Subscribe(*this, [this] { OpenScreen<ProfileScreen>(); });
    bar.SettingsButton->Clicked.Subscribe(*this, [this] { OpenScreen<SettingsScreen>(); });
    // Escape is the way back, through the button: where it does not show, as on the home page, Escape does nothing.
    Poll(
        *this, [&bar] { TapForKey(Key::Escape, *bar.BackButton); }, Phase::Frame);
    bar.CoinsPanel->Clicked().Subscribe(*this, [this] { OpenScreen<StoreScreen>({StoreType::CoinStore}); });
    bar.TokensPanel->Clicked().Subscribe(*this, [this] { OpenScreen<StoreScreen>({StoreType::TokenStore}); });
    _account->Coins().Subscribe(*this, [&bar](std::int64_t coins) { bar.CoinsPanel->SetAmount(coins); });
    _account->Tokens().Subscribe(*this, [&bar](std::int64_t tokens) { bar.TokensPanel->SetAmount(tokens); });
    _garage->Level().Subscribe(*this, [&bar](int level) { bar.GarageLevelText->SetText(std::to_string(level)); });
}

void LobbyController::OpenScreen(std::string_view type, std::any parameters) {
    _ui->Home->SetActive(false);
    // The screen arrives on a later frame. If it fails to load and nothing is beneath it,
    // AllScreensClosed leads to ShowHome then, which undoes the bar changes made below.
    _screens->OpenScreen(type, std::move(parameters));
    _ui->TopBar->SetBackButtonActive(true);
    _ui->TopBar->SetHomeButtonActive(true);
}

void LobbyController::GoBack() {
    // A copy, because the action may replace itself.
    if (const Action action = PriorityBackButtonAction) return action();
    // Back does not raise AllScreensClosed when it empties the stack, so the history is checked
    // here.
    _screens->Back();
    if (_screens->History().empty()) ShowHome();
}

void LobbyController::GoHome() {
    // CloseAll does not raise AllScreensClosed either, hence the direct call to ShowHome.
    _screens->CloseAll();
    ShowHome();
}

void LobbyController::ShowHome() {
    PriorityBackButtonAction = {};
    _ui->TopBar->SetBackButtonActive(false);
    _ui->TopBar->SetHomeButtonActive(false);
    _ui->Home->SetActive(true);
    // Comes last, so that subscribers find the home page active and the bar already set.
    _game->OnLobbyOpened.Execute();
}

void LobbyController::HideForRace() {
    // Close destroys screens without raising ScreenClosed, so the subscription that clears this
    // action would not run.
    PriorityBackButtonAction = {};
    _screens->Close({TypeName<CarScreen>(), TypeName<GarageScreen>()});
    _ui->SetActive(false);
    _audio->Play(AudioId::MainMusic);
}

void LobbyController::Restore() {
    // The stack is left alone, so the screens that outlived the start of the race are still in
    // place.
    _ui->SetActive(true);
    _audio->Play(AudioId::LobbyMusic);
}

}  // namespace velorun
