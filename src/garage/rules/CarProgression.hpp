/*
 * Declares the actions that move a car forward, from unlocking it to importing parts, with one
 * command for each kind of action and the garage points that go with it. The virtual inheritance
 * from IGarageManager lets this class be combined with FuelRules, GarageLevels and SpecRules in
 * one object that has a single IGarageManager base.
 */
#pragma once

#include "engine/inject/Inject.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

// Names are enough here, since the class holds these managers only through Inject.
class IInventoryManager;
class IPopupManager;
class IPurchaseManager;

/// Unlocking, starring up, upgrading and importing: what each costs and what it earns.
class CarProgression : public virtual IGarageManager {
public:
    void UnlockCar(CarId id) override;
    void StarUpCar(CarId id) override;
    bool UpgradeCar(CarId id, SpecType spec) override;
    bool ImportPart(CarId id, Rarity rarity, SpecType spec) override;
    // The reference points at a member, so it is valid only as long as this object.
    const ReactiveCommand<CarId>& OnCarUnlocked() const override { return _unlocked; }
    const ReactiveCommand<CarId>& OnCarStarUp() const override { return _starredUp; }
    const ReactiveCommand<CarId>& OnCarUpgrade() const override { return _upgraded; }
    const ReactiveCommand<CarId>& OnCarImportPart() const override { return _imported; }
    int GetGaragePointsForUnlockCar(CarId id) const override;
    int GetGaragePointsForStarUpCar(CarId id) const override;
    int GetGaragePointsForNextUpgradeLevel(CarId id, SpecType spec) const override;
    int GetGaragePointsForNextImportPart(CarId id, SpecType spec, Rarity rarity) const override;
    int GetGaragePointsForUpgrade(Rarity rarity, int cost) const override;

private:
    void CelebrateStar(CarId id, bool unlocked, int points);
    int NextPartPrice(CarId id, SpecType spec, Rarity rarity) const;

    Inject<IInventoryManager> _inventory;
    Inject<IPopupManager> _popups;
    Inject<IPurchaseManager> _purchases;
    ReactiveCommand<CarId> _unlocked;
    ReactiveCommand<CarId> _starredUp;
    ReactiveCommand<CarId> _upgraded;
    ReactiveCommand<CarId> _imported;
};

}  // namespace velorun
