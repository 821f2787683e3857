/*
 * Declares the car tile and the grid that holds the tiles of one rarity. A tile is bound to its
 * car by Init and then redraws itself on inventory updates, so its owner passes in a click handler
 * and need not refresh it. The handler receives the tile and can read the car from Config.
 */
#pragma once

#include <functional>

#include "engine/ui/Button.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/cards/Card.hpp"
#include "lobby/cards/CardProgressBar.hpp"
#include "lobby/widgets/StarsContainer.hpp"

namespace velorun {

class ICareerManager;
class IGameManager;
class IInventoryManager;
struct CarConfig;

/// A car's tile in the garage. It keeps itself up to date.
class CarButton final : public Component {
public:
    using Click = std::function<void(const CarButton&)>;

    /// With `selection` the tile shows the car as the coming race would have it.
    void Init(const CarConfig& config, bool selection, Click onClick);
    // Valid only after Init, as the pointer is null before.
    const CarConfig& Config() const { return *_config; }

private:
    void Prepare() override;
    // Const, because drawing changes the child widgets and not the tile's own fields.
    void Fill() const;
    void ShowProgress(bool open, bool maxed) const;
    void ShowBadges() const;
    void ShowFuel(bool open) const;
    void ShowRank(bool open, bool maxed) const;

    Child<Button> _button{*this, "."};
    Child<Card> _card{*this, "card"};
    Child<CardProgressBar> _cardProgressBar{*this, "blueprints"};
    Child<StarsContainer> _starsContainer{*this, "stars"};
    Child<Picture> _image{*this, "car-picture"};
    Child<Label> _nameText{*this, "tile-name"};
    Child<Label> _rankText{*this, "tile-rank"};
    Child<Label> _fuelText{*this, "tile-fuel"};
    Child<Node> _noFuelObject{*this, "no-fuel"};
    Child<Node> _upgradeBadge{*this, "upgrade-badge"};
    Child<Node> _levelUpgradeIconObj{*this, "level-icon"};
    Child<Node> _importIconObj{*this, "import-icon"};
    Child<Node> _lockedContainerBack{*this, "locked-back"};
    Child<Node> _lockedContainerFront{*this, "locked-front"};
    Child<Node> _hasCardLockedContainerFront{*this, "collecting"};
    Child<Node> _readyToUnlockContainer{*this, "ready-to-unlock"};
    Child<Node> _readyToStarUpContainer{*this, "ready-to-star-up"};
    Inject<IGameManager> _game;
    Inject<IGarageManager> _garage;
    Inject<IInventoryManager> _inventory;
    Inject<ICareerManager> _career;
    const CarConfig* _config = nullptr;
    // Kept from Init, since every later redraw has to apply the same terms.
    bool _selection = false;
    Click _onClick;
};

/// The tiles of one rarity.
class CarsGrid final : public Component {
public:
    // The type needs its namespace here because the member takes the same name.
    velorun::Rarity Rarity{};

    /// A grid without cars hides itself.
    void Init(velorun::Rarity rarity, const std::vector<const CarConfig*>& cars, bool selection,
              const CarButton::Click& onClick);
};

}  // namespace velorun
