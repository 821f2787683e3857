/*
 * Carries out the changes to the player's cars, cards, parts and fuel, and saves them. Most edits
 * of a car go through Change, which applies the edit, saves and then announces the car;
 * CreateAndChange adds a missing entry first. The garage supplies the rules, such as the cards a
 * star costs or the size of a tank, and reads the same records, so the order of reading and
 * writing within an edit matters. Common and rare parts belong to no car, and changing them saves
 * without an announcement.
 */
#include "garage/inventory/InventoryManager.hpp"

#include "core/clock/ITimeService.hpp"
#include "core/notifications/INotificationManager.hpp"
#include "garage/IGarageManager.hpp"
#include "garage/popups/CarUnlockPopup.hpp"
#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

namespace {

constexpr double IdleHoursToRefill = 24;

// The list is taken by value, so the erasing never touches the saved cars.
std::vector<Inventory::Car> Holding(std::vector<Inventory::Car> cars, int Inventory::Car::*count) {
    std::erase_if(cars, [count](const Inventory::Car& car) { return car.*count <= 0; });
    return cars;
}

void AddTo(int& stock, int count) {
    // The sum is made in 64 bits because it could overflow an int. Taking 5 from a stock of 3
    // leaves 0.
    stock = int(std::clamp<std::int64_t>(std::int64_t{stock} + count, 0, Archive::LargestCount));
}

}  // namespace

void InventoryManager::Initialize() {
    Load();
    // Refilling compares dates with the clock and reads tank sizes from the configs, so both must
    // be ready.
    OnceWhen(
        *this, [this] { return _time->TimeSet().Value() && _garage->AreConfigsReady().Value(); },
        [this] { RefillIdleCars(); });
}

void InventoryManager::RefillIdleCars() {
    const DateTime now = _time->Time();
    // Walks over a copy, because the refills fire events in the middle of the loop, and a listener
    // that added a car would move the entries.
    for (const Inventory::Car& car : std::vector(_repository.Cars)) {
        // A last use that a clock which ran ahead saved counts as now, so that the car's idle day is not put off.
        if (car.FuelUseLastDateTime.Value > now)
            Change(car.Id, [now](Inventory::Car& it) { it.FuelUseLastDateTime = now; });
        // The car here is the copy from before the correction above, so a late date has to be cut
        // to now once more. Exactly 24 hours is not yet enough.
        if ((now - std::min(car.FuelUseLastDateTime.Value, now)).TotalHours() > IdleHoursToRefill) {
            RefillFuel(car.Id);
        } else {
            CheckForFuelRefill(car.Id);
        }
    }
}

Inventory::Car* InventoryManager::Find(CarId id) {
    return const_cast<Inventory::Car*>(GetCarData(id));
}

// The entry is saved before the event fires, so listeners find the finished state. Without an
// entry nothing is saved or fired.
void InventoryManager::Change(CarId id, const Edit& edit) {
    if (!Find(id)) return;
    edit(*Find(id));
    Save();
    _carUpdated.Execute(id);
}

void InventoryManager::CreateAndChange(CarId id, const Edit& edit) {
    if (!Find(id)) _repository.Cars.push_back({id});
    Change(id, edit);
}

int InventoryManager::GetAvailableImportParts(Rarity rarity, SpecType specType) const {
    const auto* part = _repository.GetImportPart(rarity, specType);
    return part ? part->Count : 0;
}

std::vector<Inventory::Car> InventoryManager::GetAvailableEpicImportParts() const {
    return Holding(_repository.Cars, &Inventory::Car::AvailableEpicImportCards);
}

std::vector<Inventory::Car> InventoryManager::GetOrderedAvailableEpicImportParts() const {
    auto cars = GetAvailableEpicImportParts();
    // Highest rank first; the stable sort keeps equal cars in their saved order.
    std::ranges::stable_sort(cars, std::greater(),
                             [this](const Inventory::Car& car) { return _garage->GetMaxRank(car.Id); });
    return cars;
}

int InventoryManager::GetAvailableEpicImportParts(CarId carId) const {
    return GetCarData(carId) ? GetCarData(carId)->AvailableEpicImportCards : 0;
}
std::vector<Inventory::Car> InventoryManager::GetAvailableCards() const {
    return Holding(_repository.Cars, &Inventory::Car::AvailableCards);
}

std::vector<Inventory::Car> InventoryManager::GetOrderedAvailableCards() const {
    auto cars = GetAvailableCards();
    std::ranges::stable_sort(cars, std::greater(), [this](const Inventory::Car& car) {
        // Rarity decides, and the rank only between cars of the same rarity.
        return std::pair(_garage->GetRarity(car.Id), _garage->GetMaxRank(car.Id));
    });
    return cars;
}

int InventoryManager::GetAvailableCards(CarId id) const {
    return GetCarData(id) ? GetCarData(id)->AvailableCards : 0;
}

void InventoryManager::AddCards(CarId id, int count) {
    CreateAndChange(id, [count](Inventory::Car& car) { AddTo(car.AvailableCards, count); });
    // The entry exists by now, since CreateAndChange adds it. The flag keeps more cards from
    // offering the same star again.
    if (!Find(id)->UnlockPopupShown && CanGainStar(id)) OfferStar(id);
}

bool InventoryManager::CanGainStar(CarId id) const {
    // IsCarReadyToStarUp is also true for a car with all its stars, so IsStarToUpgrade has to rule
    // that out.
    return GetCarData(id) && _garage->IsStarToUpgrade(id) && _garage->IsCarReadyToStarUp(id);
}

void InventoryManager::OfferStar(CarId id) {
    OnceWhen(
        *this, [this] { return !_popups->IsVisiblePopup(); },
        [this, id] {
            // Checked again because the star may have been gained while another popup was open.
            if (CanGainStar(id)) _popups->ShowPopup<CarUnlockPopup>([id](CarUnlockPopup& popup) { popup.Init(id); });
        });
    // Set at once, not when the popup appears, so that cards arriving during the wait do not queue
    // a second one.
    Find(id)->UnlockPopupShown = true;
    Save();
}

void InventoryManager::AddImportParts(Rarity rarity, SpecType specType, int count) {
    if (!_repository.GetImportPart(rarity, specType)) _repository.AvailableParts.push_back({rarity, specType});
    // Looked up anew, as the entry may have just been added.
    AddTo(const_cast<Inventory::ImportPart*>(_repository.GetImportPart(rarity, specType))->Count, count);
    Save();
}

void InventoryManager::UseImportParts(Rarity rarity, SpecType specType, int count) {
    // The check keeps the use of a part that was never held from creating an empty entry.
    if (_repository.GetImportPart(rarity, specType)) AddImportParts(rarity, specType, -count);
}

void InventoryManager::AddEpicImportParts(CarId carId, int count) {
    CreateAndChange(carId, [count](Inventory::Car& car) { AddTo(car.AvailableEpicImportCards, count); });
}

void InventoryManager::UseEpicImportParts(CarId carId, int count) {
    if (Find(carId)) AddEpicImportParts(carId, -count);
}

bool InventoryManager::UnlockCar(CarId id) {
    // Unlocking is gaining the first star, so it pays and saves in the same way.
    return !_garage->IsCarUnlocked(id) && StarUpCar(id);
}

bool InventoryManager::StarUpCar(CarId id) {
    if (!CanGainStar(id)) return false;
    Change(id, [this](Inventory::Car& car) {
        if (!car.IsUnlocked()) car.UnlockDateTime = _time->Time();
        // The price must be read before Stars goes up, or the garage would give that of the star
        // after. The unlock date likewise depends on the old count.
        car.AvailableCards -= _garage->GetNextStarNeededCards(car.Id);
        ++car.Stars;
        car.UnlockPopupShown = false;
    });
    return true;
}

void InventoryManager::UpgradeCar(CarId id, SpecType specType) {
    Change(id, [specType](Inventory::Car& car) { ++car.GetUpgradedSpecs(specType).UpgradedLevels; });
}

void InventoryManager::ImportPart(CarId id, SpecType specType, Rarity rarity) {
    Change(id, [=](Inventory::Car& car) { car.GetUpgradedSpecs(specType).SetByRarity(rarity); });
}

void InventoryManager::UseFuel(CarId id) {
    // Asked of the garage and not read from the record, whose Fuel may still be -1 for a full
    // tank.
    const int fuel = _garage->GetFuel(id);
    CreateAndChange(id, [&](Inventory::Car& car) {
        car.Fuel = std::max(fuel - 1, 0);
        car.FuelUseLastDateTime = _time->Time();
        // Only the step from 1 to 0 starts the wait. Use on a tank that is already empty leaves
        // the running wait alone.
        if (fuel != 1) return;
        const CarConfig& config = _garage->GetConfig(id);
        _notifications->ScheduleFuelNotification(config);
        car.RefillDateTime = _time->Time().AddMinutes(config.FuelRefillMinutes);
    });
}

void InventoryManager::AddFuel(CarId id) {
    const int fuel = std::min(_garage->GetFuel(id) + 1, _garage->GetConfig(id).Fuel);
    CreateAndChange(id, [fuel](Inventory::Car& car) { car.Fuel = fuel; });
}

void InventoryManager::RefillFuel(CarId id) {
    Change(id, [this](Inventory::Car& car) { car.Fuel = _garage->GetConfig(car.Id).Fuel; });
}

void InventoryManager::ReduceFuelRefillTime(CarId id) {
    Change(id, [this](Inventory::Car& car) {
        const int percents = _garage->GetFuelRefillTimeReducePercents(car.Id);
        const double left = _garage->GetFuelRefillTime(car.Id).TotalMinutes();
        // With 60 minutes left and 25 percent off, the tank is due 45 minutes from now. The time
        // left is read before the date it depends on is overwritten.
        car.RefillDateTime = _time->Time().AddMinutes(left * (100 - percents) / 100);
        if (percents == 100) car.Fuel = _garage->GetConfig(car.Id).Fuel;
    });
}

void InventoryManager::CheckForFuelRefill(CarId id) {
    Inventory::Car* car = Find(id);
    // A tank that was never spent from holds -1 and so is passed over too.
    if (!car || car->Fuel != 0) return;
    const DateTime due = _time->Time() + _garage->GetFuelRefillTime(id);
    if (due < car->RefillDateTime.Value) {
        // Set too far off by a clock that ran ahead: from now on it counts down from the longest wait.
        car->RefillDateTime = due;
        Save();
        _notifications->ScheduleFuelNotification(_garage->GetConfig(id));
    }
    if (!_time->ItsTime(due)) return;
    // Not saved: the stored record gives the same result whenever it is checked again.
    car->Fuel = _garage->GetConfig(id).Fuel;
    // Fired by hand, since Change would also save.
    _carUpdated.Execute(id);
}

void InventoryManager::SetColor(CarId id, CarPartId part, Color color) {
    Change(id, [=](Inventory::Car& car) {
        auto& colors = car.PartColors ? *car.PartColors : car.PartColors.emplace();
        // A part has one entry at most: painting it again overwrites its colour, and the first
        // painting appends.
        const auto painted = std::ranges::find(colors, part, &Inventory::PartColor::Part);
        (painted == colors.end() ? colors.emplace_back() : *painted) = {part, color};
    });
}

}  // namespace velorun
