#pragma once

#include "core/config/CarConfig.hpp"
#include "garage/CarSpecs.hpp"
#include "garage/inventory/Inventory.hpp"

namespace velorun {

/// One spec of one car, so far along its upgrade track. Sums are taken in double precision and everything else in
/// single, in a fixed order: ranks are whole numbers, and must come out the same everywhere.
class SpecTrack {
public:
    /// A null record has bought nothing.
    SpecTrack(const CarConfig& car, const Inventory::Car* record, SpecType spec);

    const UpgradeStore& Store() const { return _store; }
    int Level() const { return _bought.UpgradedLevels; }
    /// Null when there is no more to buy.
    const UpgradeLevel* NextLevel() const;
    const ImportPart* NextPart(Rarity rarity) const;

    CarSpecs::Spec Values() const;
    float Rank() const;
    float RankAtStars(int stars) const;

private:
    float UpgradedValue() const;

    const UpgradeStore& _store;
    Inventory::UpgradesBySpec _bought;
    float _base;
};

}  // namespace velorun
