/*
 * Fills a car's garage tile from the garage, the inventory and the current game settings. Init
 * stores the car and draws the tile, and each inventory update for that car draws it again through
 * Fill. Fill works out whether the car is open and shown as maxed, and hands both to the methods
 * that need them. CarsGrid creates the tiles of one rarity.
 */
#include "garage/screens/CarButton.hpp"

#include <fmt/format.h>

#include "core/flow/IGameManager.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/inventory/IInventoryManager.hpp"
#include "garage/panels/RankContainer.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

const ComponentType<CarButton> CarButtonType;
const ComponentType<CarsGrid> CarsGridType;

void CarButton::Init(const CarConfig& config, bool selection, Click onClick) {
    _config = &config;
    _selection = selection;
    _onClick = std::move(onClick);
    GetNode().Id = fmt::format("car-{}", EnumName(config.Id));
    Fill();
}

// Both handlers use what Init stores, so Init must come before the first click or update.
void CarButton::Prepare() {
    _button->Clicked.Subscribe(*this, [this] { _onClick(*this); });
    _inventory->CarUpdated().Subscribe(*this, [this](CarId id) {
        if (id == _config->Id) Fill();
    });
}

void CarButton::Fill() const {
    // The race's special terms count only in selection; a tile in the plain garage shows the car
    // as it is owned.
    const bool maxed = _selection && _game->UseMaxedCar;
    const bool open = _garage->IsCarUnlocked(_config->Id) || (_selection && _game->FreeTryCar);
    _card->InitCar(*_config, 0);
    _nameText->SetText(_config->Name);
    _image->SetSource(_config->FullIcon());
    _image->SetGrey(!open);
    ShowProgress(open, maxed);
    ShowBadges();
    ShowFuel(open);
    ShowRank(open, maxed);
}

// For a locked car that needs 10 cards: with 0 it shows the locked front, with 4 the collecting
// one, and with 10 the ready-to-unlock mark as well. An open car gets the star-up mark instead,
// provided a star is left and it is not shown as maxed.
void CarButton::ShowProgress(bool open, bool maxed) const {
    const CarId id = _config->Id;
    const int cards = _inventory->GetAvailableCards(id);
    const int needed = _garage->GetNextStarNeededCards(id);
    const int stars = int(_config->Stars.size());

    _starsContainer->Init(maxed ? stars : _garage->GetStars(id), stars);
    _lockedContainerBack->SetActive(!open);
    _lockedContainerFront->SetActive(!open && cards == 0);
    _hasCardLockedContainerFront->SetActive(!open && cards > 0);
    _readyToUnlockContainer->SetActive(!open && cards >= needed);
    _readyToStarUpContainer->SetActive(open && cards >= needed && _garage->IsStarToUpgrade(id) && !maxed);
    _card->SetAddButtonActive(needed > 0);
    _cardProgressBar->Init(maxed ? CardProgressBar::Settings{} : CardProgressBar::Settings{cards, needed});
}

// One badge serves both kinds of upgrade. When both are open, the level icon wins.
void CarButton::ShowBadges() const {
    const bool canLevel = _garage->IsLevelToUpgradeOnAnySpec(_config->Id);
    const bool canImport = _garage->IsAnyPlaceToImport(_config->Id);
    _upgradeBadge->SetActive(canLevel || canImport);
    _levelUpgradeIconObj->SetActive(canLevel);
    _importIconObj->SetActive(canImport && !canLevel);
}

void CarButton::ShowFuel(bool open) const {
    const bool usesFuel = !(_selection && _game->DontUseFuel);
    // When the race uses no fuel, the full amount stands in, which keeps a spent car from being
    // marked as empty.
    const int fuel = usesFuel ? _garage->GetFuel(_config->Id) : _config->Fuel;
    _noFuelObject->SetActive(fuel == 0);
    _fuelText->GetNode().Parent()->SetActive(open && usesFuel);
    _fuelText->SetText(fmt::format("{}/{}", fuel, _config->Fuel));
}

void CarButton::ShowRank(bool open, bool maxed) const {
    const CarId id = _config->Id;
    int rank = _garage->GetRank(id);
    int top = ShownMaxRank(*_garage, id, open);
    // A maxed car is at its top, so both numbers become the maximum rank.
    if (maxed) rank = top = _garage->GetMaxRank(id);

    // Stays empty outside the career selection, as only there is a race condition to judge the
    // rank by.
    std::optional<Color> color;
    if (_selection && _game->GameplayType == GameplayType::Career) color = _career->GetCurrentRaceConditionColor(id);
    _rankText->SetText(FormatRank(rank, top, color));
}

// Adds a tile per car and removes none, so a grid needs it just once.
void CarsGrid::Init(velorun::Rarity rarity, const std::vector<const CarConfig*>& cars, bool selection,
                    const CarButton::Click& onClick) {
    Rarity = rarity;
    SetActive(!cars.empty());
    for (const CarConfig* car : cars) Instantiate<CarButton>(GetNode()).Init(*car, selection, onClick);
}

}  // namespace velorun
