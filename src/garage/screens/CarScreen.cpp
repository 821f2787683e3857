/*
 * Runs the screen of a single car: its rank, specs, fuel and the buttons that fit its state. Init
 * takes the settings and shows the car, and Fill redraws everything whenever the car, its record
 * or the screen's visibility changes. Fill first stores the race's terms and whether the car is
 * unlocked, as the methods it calls read them. Play leads through an optional warning to the fuel
 * charge and the caller's callback, while upgrade mode replaces browsing until the back button
 * ends it.
 */
#include "garage/screens/CarScreen.hpp"

#include <algorithm>

#include "core/flow/GameOptions.hpp"
#include "core/flow/IGameManager.hpp"
#include "core/localization/EnumExtensions.hpp"
#include "core/preferences/IPreferencesService.hpp"
#include "engine/input/Input.hpp"
#include "engine/reactive/WhileAlive.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/popups/UnderpoweredPopup.hpp"
#include "garage/screens/PaintScreen.hpp"
#include "lobby/frame/ILobbyController.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/career/ICareerManager.hpp"
#include "modes/events/EventConfig.hpp"

namespace velorun {

namespace {

const ComponentType<CarScreen> CarScreenType;

/// A second tap on Play within this time is part of the first.
constexpr float DoubleTapSeconds = 0.6F;

}  // namespace

CarId CarScreen::Id() const {
    return _settings.CarConfig->Id;
}

// Parameters of another type leave the screen as it was.
void CarScreen::Init(const std::any& parameters) {
    const auto* settings = std::any_cast<Settings>(&parameters);
    if (!settings) return;
    _settings = *settings;
    // A copy, so the arrows keep one order while the screen is in use, even if the garage's list
    // changes.
    _browsingOrder.assign(_garage->AvailableCars().begin(), _garage->AvailableCars().end());
    ShowCar(*_settings.CarConfig);
}

void CarScreen::Prepare() {
    // Without a car nothing is subscribed, so Init has to run before Prepare. The handlers below
    // rely on a car being set.
    if (!_settings.CarConfig) return;
    _inventory->CarUpdated().Subscribe(*this, [this](CarId id) {
        if (id != Id()) return;
        _carContainer->Repaint();
        // A hidden screen must not run Fill, which would also make its car the selected one.
        // OnEnable catches up when the screen returns.
        if (GetNode().IsActiveInTree()) Fill();
    });
    _playButton->Clicked.Subscribe(*this, [this] { OnPlay(); });
    _skipButton->Clicked.Subscribe(*this, [this] { _fuelPanel->OpenRefillPopup(); });
    _upgradeButton->Clicked.Subscribe(*this, [this] { UpgradeFirstSpec(); });
    _leftArrowButton->Clicked.Subscribe(*this, [this] { PreviousCar(); });
    _rightArrowButton->Clicked.Subscribe(*this, [this] { NextCar(); });
    // The car is read at the click, so after browsing it is the one now shown that gets painted.
    _paintButton->Clicked.Subscribe(
        *this, [this] { _screens->OpenScreen<PaintScreen>(PaintScreen::Settings{_settings.CarConfig}); });
    // Lets a developer empty the tank without starting a race.
    if (_options->Developer) InputExtensions::WhenUp(*this, Key::U, [this] { _garage->UseFuel(Id()); });
}

// The screens that were opened over this one may have selected another car, or sold parts for this one.
void CarScreen::OnEnable() {
    if (!_settings.CarConfig) return;
    Fill();
    // Upgrade mode outlasts a visit to another screen. The back action is a single shared slot, so
    // it is claimed again here.
    if (!_isInUpgradeMode) return;
    _upgradeContainer->Refresh();
    TakeBackButton();
}

void CarScreen::ShowCar(const CarConfig& config) {
    _settings.CarConfig = &config;
    _carContainer->Init(config);
    Fill();
}

void CarScreen::Fill() {
    const CarConfig& config = *_settings.CarConfig;
    // The game's terms count only when the screen leads to a race. With Playable off all three are
    // false, and the car is shown as owned.
    _settings.FreeTry = _settings.Playable && _game->FreeTryCar;
    _settings.UseMaxedCar = _settings.Playable && _game->UseMaxedCar;
    _settings.DontUseFuel = _settings.Playable && _game->DontUseFuel;
    _game->SelectedCarId = Id();
    // A free try opens a locked car for this screen only; the inventory is not touched.
    _unlocked = _garage->IsCarUnlocked(Id()) || _settings.FreeTry;

    _carName->SetText(config.Name);
    _carRarity->SetText(GetDescription(config.Rarity));
    _carRarity->SetColor(_colors->GetRarityColor(config.Rarity));
    SetCarRank();
    _specsPanel->Init(
        config, [this](SpecItem& item) { EnterUpgradeMode(item); }, _settings.UseMaxedCar);
    _fuelPanel->Init(config);
    // A maxed car has no cards left to collect, so its bar gets empty settings.
    _settings.UseMaxedCar ? _cardProgressBar->Init(CardProgressBar::Settings{}) : _cardProgressBar->Init(Id());
    _unlockNewCarContainer->Init(Id());
    _starUpContainer->Init(Id());
    ShowActions();
    ShowTickets();
}

// The panels are switched before the early return, so a screen without an event also hides what an
// earlier one showed.
void CarScreen::ShowTickets() const {
    const EventConfig* event = _settings.Playable ? RacedEvent(*_game) : nullptr;
    const bool special = _game->GameplayType == GameplayType::SpecialEvent;
    _ticketsPanel->SetActive(event && !special);
    _specialTicketsPanel->SetActive(event && special);
    _eventPlay->SetActive(event);
    if (!event) return;
    _eventTicketPrice->SetText(std::to_string(event->Tickets));
    _eventTicketIcon->SetSource(special ? "ui/ticket_special" : "ui/ticket_daily");
}

// A locked car shows the lock, plus the unlock offer once it has the cards. An unlocked car in a
// playable screen shows Play with fuel in the tank and the skip button without.
void CarScreen::ShowActions() {
    const bool playable = _settings.Playable;
    const bool hasFuel = _settings.DontUseFuel || _garage->GetFuel(Id()) > 0;
    const bool enoughCards = _garage->IsCarReadyToStarUp(Id());
    // While browsing, a star that is waiting takes the place of everything else.
    const bool starUp = _unlocked && enoughCards && !playable && _garage->IsStarToUpgrade(Id());
    const bool usable = _unlocked && !starUp;

    _leftArrowButton->SetActive(_browsingOrder.size() > 1);
    _rightArrowButton->SetActive(_browsingOrder.size() > 1);
    _lockedContainer->SetActive(!_unlocked);
    _unlockNewCarContainer->SetActive(!_unlocked && enoughCards);
    _starUpContainer->SetActive(starUp);
    _fuelPanel->SetActive(usable && !_settings.DontUseFuel);
    _upgradeButton->SetActive(usable && !_settings.UseMaxedCar);
    _paintButton->SetActive(usable && !_settings.FreeTry);
    _skipButton->SetActive(_unlocked && !hasFuel);
    _playButton->SetActive(playable && _unlocked && hasFuel);
}

// For a maxed car both the rank and its limit are the maximum, whatever has been bought.
void CarScreen::SetCarRank() const {
    const bool maxed = _settings.UseMaxedCar;
    _rankContainer->Init(maxed ? _garage->GetMaxRank(Id()) : _garage->GetRank(Id()),
                         maxed ? _garage->GetMaxRank(Id()) : ShownMaxRank(*_garage, Id(), _unlocked),
                         _settings.RecommendedRank);
}

void CarScreen::Browse(int step) {
    const auto& cars = _browsingOrder;
    const auto shown = std::ranges::find(cars, _settings.CarConfig);
    if (shown == cars.end()) return;
    // Adding the size keeps the left side from going negative, as % would keep the minus sign.
    // With 3 cars, one step back from 0 gives (0 - 1 + 3) % 3 = 2, and one step on from 2 gives 6
    // % 3 = 0.
    const auto index = (std::distance(cars.begin(), shown) + step + std::ssize(cars)) % std::ssize(cars);
    ShowCar(**std::next(cars.begin(), index));
}

void CarScreen::OnPlay() {
    if (!ShouldWarn()) return Play();
    // The popup takes the decision from here: one answer plays anyway, the other goes to the
    // upgrades. Both callbacks hold this screen, hence WhileAlive.
    _popups->ShowPopup<UnderpoweredPopup>([this](UnderpoweredPopup& popup) {
        popup.Init(WhileAlive(*this, [this] { Play(); }), WhileAlive(*this, [this] { UpgradeFirstSpec(); }));
    });
}

// Only career races have a condition to fall short of. A true value stored under the popup's key
// turns the warning off.
bool CarScreen::ShouldWarn() const {
    return _game->GameplayType == GameplayType::Career && _career->GetCurrentRaceCondition() != RaceCondition::Good &&
           !_preferences->LoadBool(UnderpoweredPopup::Key);
}

void CarScreen::Play() {
    // Fuel is spent below, so a repeated tap has to stop here. A tap 0.3 seconds after the first
    // is dropped by the pause, and a later one by the loaded game.
    if (_playPause.IsActive() || _game->IsGameLoaded) return;
    _playPause = SecondsTimer(*this, DoubleTapSeconds, [] {});
    // The fuel and the last used car are settled before the callback, which may leave this screen.
    _garage->UseFuel(Id());
    _garage->SetLastUsedCarConfig(Id());
    if (_settings.OnPlayButtonClick) _settings.OnPlayButtonClick();
}

// Choosing another spec while already in upgrade mode only points the container at the new item.
// The animation, the back button and the panels are set up on the first entry alone.
void CarScreen::EnterUpgradeMode(SpecItem& item) {
    if (!_unlocked) return;
    _upgradeContainer->Init(item);
    if (std::exchange(_isInUpgradeMode, true)) return;
    TakeBackButton();
    _browsing->SetActive(false);
    _upgradeContainer->SetActive(true);
    _animator->Play("enter_upgrade");
    _specsPanel->EnterUpgradeMode(item);
}

// Makes the lobby's back button leave upgrade mode first.
void CarScreen::TakeBackButton() {
    _lobby->PriorityBackButtonAction = WhileAlive(*this, [this] { ExitUpgradeMode(); });
}

void CarScreen::ExitUpgradeMode() {
    // A repeated call ends here, so it cannot clear a back action that belongs to someone else or
    // replay the animation.
    if (!std::exchange(_isInUpgradeMode, false)) return;
    _lobby->PriorityBackButtonAction = {};
    _browsing->SetActive(true);
    _upgradeContainer->SetActive(false);
    _animator->Play("exit_upgrade");
    _specsPanel->ExitUpgradeMode();
    SetCarRank();
}

}  // namespace velorun
