#pragma once

#include <vector>

#include "core/config/CarId.hpp"
#include "engine/time/Timers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"
#include "garage/screens/RarityButtons.hpp"
#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

class CarButton;
class CarsGrid;
class IGarageManager;
class IPopupManager;
class IScreenManager;
struct CarConfig;

/// Every car, by rarity. Without settings it is for browsing; a mode opens it with them to have a car chosen.
class GarageScreen final : public BaseScreen {
public:
    struct Settings {
        /// The car screen gets its Play button.
        bool Selection = false;
        int RecommendedRank = 0;
        // Each of these narrows the list, unless it is empty.
        std::vector<CarId> AvailableCars{};
        std::vector<Rarity> AvailableCarRarities{};
        /// Starts the race. By then the car is the game's selected one and its fuel is spent.
        Action OnCarSelected{};
    };

    void Init(const std::any& parameters) override;

private:
    void Prepare() override;
    void Update() override;
    bool NeedsFrames() const override { return false; }

    std::vector<const CarConfig*> ListCars() const;
    void ScaleContent() const;
    void HighlightTab() const;
    void ScrollToRarity(Rarity rarity) const;
    void OnCarClick(const CarButton& button) const;

    Child<Node> _selectionContainer{*this, "choose-car"};
    Child<Node> _gridsContainer{*this, "grids"};
    Child<ScrollView> _scrollRect{*this, "cars"};
    Child<Button> _levelButton{*this, "garage-levels"};
    Child<Button> _inventoryButton{*this, "inventory"};
    Child<RarityButtons> _rarityButtons{*this, "rarities"};
    Inject<IScreenManager> _screens;
    Inject<IPopupManager> _popups;
    Inject<IGarageManager> _garage;
    std::vector<CarsGrid*> _grids;
    Settings _settings;
};

}  // namespace velorun
