/*
 * Declares the screen for a single car, which receives the car and the caller's wishes as a
 * `Settings`. The garage list fills in the car, the selection flag, the recommended rank and the
 * action for Play, so the start of a race travels through this screen. Both arrows share one
 * `Browse`, which moves through the order copied into `_browsingOrder`.
 */
#pragma once

#include "engine/ui/Picture.hpp"
#include "garage/panels/FuelPanel.hpp"
#include "garage/panels/SpecsPanel.hpp"
#include "garage/panels/StarOffers.hpp"
#include "garage/panels/UpgradeContainer.hpp"
#include "lobby/cards/CardProgressBar.hpp"
#include "lobby/frame/BaseScreen.hpp"
#include "lobby/widgets/CarContainer.hpp"

namespace velorun {

// Forward declarations are enough, since these types appear here only as arguments of `Inject`.
// Code that calls them must include their headers.
class IGameManager;
class ILobbyController;
class IPreferencesService;
struct GameOptions;

/// One car, and whatever can be done with it now: unlock, star up, upgrade, paint, refuel or race.
class CarScreen final : public BaseScreen {
public:
    struct Settings {
        // Not owned: the garage screen passes the address of a tile's config, which must outlive
        // its use here. The type is qualified because the member takes the same name.
        const velorun::CarConfig* CarConfig = nullptr;
        /// The screen was opened to choose the car for a race.
        bool Playable = false;
        // Can be empty, as a garage opened without settings passes on its own empty action.
        Action OnPlayButtonClick;
        /// 0 for none.
        int RecommendedRank = 0;
        // The race's terms. The screen fills these in itself.
        bool FreeTry = false;
        bool UseMaxedCar = false;
        bool DontUseFuel = false;
    };

    // A `std::any` gives its value back only as the exact type stored, so pass a
    // `CarScreen::Settings` itself and nothing that merely converts to it.
    void Init(const std::any& parameters) override;

private:
    void Prepare() override;
    void OnEnable() override;
    CarId Id() const;

    void ShowCar(const CarConfig& config);
    void Fill();
    void ShowActions();
    void ShowTickets() const;
    void SetCarRank() const;
    void PreviousCar() { Browse(-1); }
    void NextCar() { Browse(1); }
    void Browse(int step);

    void OnPlay();
    bool ShouldWarn() const;
    void Play();

    // Needs at least one spec item, because `front` on an empty list is undefined.
    void UpgradeFirstSpec() { EnterUpgradeMode(*_specsPanel->SpecItems().front()); }
    void EnterUpgradeMode(SpecItem& item);
    void TakeBackButton();
    void ExitUpgradeMode();

    // The children take `*this` while the screen is still under construction, so their
    // constructors must not rely on members declared further down.
    Child<Animator> _animator{*this, "."};
    Child<CarContainer> _carContainer{*this, "stage"};
    Child<Label> _carName{*this, "car-name"};
    Child<Label> _carRarity{*this, "car-rarity"};
    Child<Node> _browsing{*this, "browsing"};
    Child<Button> _leftArrowButton{*this, "previous-car"};
    Child<Button> _rightArrowButton{*this, "next-car"};
    Child<Button> _playButton{*this, "play"};
    Child<Node> _eventPlay{*this, "event-play"};
    Child<Label> _eventTicketPrice{*this, "ticket-price"};
    Child<Picture> _eventTicketIcon{*this, "event-play/icon"};
    Child<Node> _ticketsPanel{*this, "daily-tickets"};
    Child<Node> _specialTicketsPanel{*this, "special-tickets"};
    Child<Button> _skipButton{*this, "skip"};
    Child<Button> _upgradeButton{*this, "upgrade"};
    Child<Button> _paintButton{*this, "paint"};
    Child<CardProgressBar> _cardProgressBar{*this, "blueprints"};
    Child<SpecsPanel> _specsPanel{*this, "specs"};
    Child<FuelPanel> _fuelPanel{*this, "fuel"};
    Child<RankContainer> _rankContainer{*this, "rank"};
    Child<UpgradeContainer> _upgradeContainer{*this, "upgrade-panel"};
    Child<LockedContainer> _lockedContainer{*this, "locked"};
    Child<UnlockNewCarContainer> _unlockNewCarContainer{*this, "unlock-offer"};
    Child<StarUpContainer> _starUpContainer{*this, "star-up-offer"};

    Inject<IInventoryManager> _inventory;
    Inject<IGarageManager> _garage;
    Inject<ILobbyController> _lobby;
    Inject<IScreenManager> _screens;
    Inject<IPopupManager> _popups;
    Inject<IGameManager> _game;
    Inject<IPreferencesService> _preferences;
    Inject<ICareerManager> _career;
    Inject<ColorsConfig> _colors;
    Inject<GameOptions> _options;

    Settings _settings;
    /// A copy, because another garage may be opened over this screen, and list cars that the race does not admit.
    std::vector<const CarConfig*> _browsingOrder;
    Subscription _playPause;
    bool _unlocked = false;
    bool _isInUpgradeMode = false;
};

}  // namespace velorun
