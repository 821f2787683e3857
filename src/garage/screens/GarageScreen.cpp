/*
 * Filters and sorts the cars, then lays them out as one grid per rarity in a strip that scrolls
 * sideways. The settings must be stored by `Init` before `Prepare` runs, since the filter and the
 * grids read them. From then on `Update` fits the strip to the view and lights the tab of the grid
 * at the centre. A tapped tab scrolls to its grid, and a clicked tile opens the car screen with
 * the settings passed on.
 */
#include "garage/screens/GarageScreen.hpp"

#include <algorithm>

#include "garage/IGarageManager.hpp"
#include "garage/screens/CarButton.hpp"
#include "garage/screens/CarScreen.hpp"
#include "garage/screens/InventoryScreen.hpp"
#include "lobby/frame/IScreenManager.hpp"
#include "lobby/popups/IPopupManager.hpp"

namespace velorun {

namespace {

const ComponentType<GarageScreen> GarageScreenType;

/// The grids are laid out for this height, and grow with a view that is taller than `RoomyHeight`.
constexpr float GridsHeight = 815;
constexpr float RoomyHeight = 915;

// An empty list means no restriction, so the default settings let every car through.
template <class T>
bool Allows(const std::vector<T>& allowed, T value) {
    return allowed.empty() || std::ranges::count(allowed, value) > 0;
}

}  // namespace

void GarageScreen::Init(const std::any& parameters) {
    // The pointer form of `any_cast` gives null instead of throwing, so without settings the
    // defaults stay.
    if (const auto* settings = std::any_cast<Settings>(&parameters)) _settings = *settings;
    _selectionContainer->SetActive(_settings.Selection);
    _levelButton->SetActive(!_settings.Selection);
    _inventoryButton->SetActive(!_settings.Selection);
}

void GarageScreen::Prepare() {
    const std::vector<const CarConfig*> cars = ListCars();
    // Replaces the manager's shared list with this screen's filtered and sorted one. A garage
    // opened later replaces it again.
    _garage->AvailableCars().assign(cars.begin(), cars.end());

    std::set<Rarity> listed;
    for (const Rarity rarity : EnumValues<Rarity>()) {
        std::vector<const CarConfig*> group = cars;
        std::erase_if(group, [&](const CarConfig* car) { return car->Rarity != rarity; });
        if (!group.empty()) listed.insert(rarity);
        // A rarity without cars gets a grid too, though no tab, because `ScrollToRarity` uses the
        // rarity's number as the index into `_grids`.
        _grids.push_back(&Instantiate<CarsGrid>(*_gridsContainer));
        _grids.back()->Init(rarity, group, _settings.Selection, [this](const CarButton& tile) { OnCarClick(tile); });
    }

    _rarityButtons->InitRarities(listed);
    _rarityButtons->SelectRarity.Subscribe(*this, [this](Rarity rarity) { ScrollToRarity(rarity); });
    _inventoryButton->Clicked.Subscribe(*this, [this] { _screens->OpenScreen<InventoryScreen>(); });
    _levelButton->Clicked.Subscribe(*this, [this] { _popups->ShowPopup("GarageLevelPopup"); });
}

std::vector<const CarConfig*> GarageScreen::ListCars() const {
    std::vector<const CarConfig*> cars;
    for (const CarConfig* car : _garage->Cars()) {
        if (Allows(_settings.AvailableCarRarities, car->Rarity) && Allows(_settings.AvailableCars, car->Id)) {
            cars.push_back(car);
        }
    }
    // Two stable sorts give an order by `MaxRank`, with equal ranks ordered by rarity. When the
    // caller names the cars the first sort is skipped, and ties keep the order of the garage's
    // list, not that of `AvailableCars`.
    if (_settings.AvailableCars.empty()) std::ranges::stable_sort(cars, {}, &CarConfig::Rarity);
    std::ranges::stable_sort(cars, {}, &CarConfig::MaxRank);
    return cars;
}

void GarageScreen::Update() {
    ScaleContent();
    HighlightTab();
}

void GarageScreen::ScaleContent() const {
    RectTransform& content = _scrollRect->Content().Ui();
    const float height = content.Size().y;
    // The height is divided by the layout height and not by the threshold, so the scale jumps: 915
    // gives 1, 916 about 1.12, and 1630 gives 2.
    const float scale = height > RoomyHeight ? height / GridsHeight : 1;
    _gridsContainer->Scale = {scale, scale};
    const Length width = _gridsContainer->Ui().Size().x * scale;
    // This runs on every update, so the width is set only when it differs.
    if (content.GetLength(0) != width) content.SetWidth(width);
}

void GarageScreen::HighlightTab() const {
    const float centre = Ui().WorldRect().Center().x;
    // The grids lie from left to right, so the last one that starts before the centre wins. With
    // left edges at -300, 200 and 900 and the centre at 500, that is the second.
    const CarsGrid* current = nullptr;
    for (const CarsGrid* grid : _grids) {
        if (grid->IsRunning() && grid->Ui().WorldRect().min.x < centre) current = grid;
    }
    // Repeating this on each update matters: `SetRarity` drops calls made during a change, and a
    // later one catches up.
    if (current) _rarityButtons->SetRarity(current->Rarity);
}

void GarageScreen::ScrollToRarity(Rarity rarity) const {
    const float start = _grids[size_t(rarity)]->Ui().WorldRect().min.x;
    // The difference of two world positions does not depend on the current scroll. A grid at 100
    // in a strip that starts at -900, with a padding of 40, gives 960.
    _scrollRect->ScrollTo({start - _gridsContainer->Ui().WorldRect().min.x - _gridsContainer->Ui().Padding().low.x, 0});
}

void GarageScreen::OnCarClick(const CarButton& button) const {
    _screens->OpenScreen<CarScreen>(CarScreen::Settings{.CarConfig = &button.Config(),
                                                        .Playable = _settings.Selection,
                                                        .OnPlayButtonClick = _settings.OnCarSelected,
                                                        .RecommendedRank = _settings.RecommendedRank});
}

}  // namespace velorun
