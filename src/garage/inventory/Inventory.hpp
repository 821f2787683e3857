#pragma once

#include <optional>
#include <vector>

#include "core/config/CarId.hpp"
#include "core/preferences/Serialized.hpp"

namespace velorun {

/// The saved record of what the player owns. Entries are never removed.
struct Inventory {
    struct UpgradesBySpec {
        velorun::SpecType SpecType = SpecType::TopSpeed;
        int UpgradedLevels = 0;
        int UpgradedCommonParts = 0;
        int UpgradedRareParts = 0;
        int UpgradedEpicParts = 0;

        int GetByRarity(Rarity rarity) const;
        /// Counts one more fitted part.
        void SetByRarity(Rarity rarity);
        void Describe(Archive& archive);
    };

    struct PartColor {
        CarPartId Part = CarPartId::Body;
        SerializedColor Color;

        void Describe(Archive& archive);
    };

    struct Car {
        static constexpr int NeverSpent = -1;

        CarId Id = CarId::Camry;
        /// 0 while it is locked.
        int Stars = 0;
        int AvailableCards = 0;
        int AvailableEpicImportCards = 0;
        int Fuel = NeverSpent;
        /// When an empty tank becomes full.
        SerializedDateTime RefillDateTime;
        SerializedDateTime UnlockDateTime;
        SerializedDateTime FuelUseLastDateTime;
        /// The player has been offered the next star.
        bool UnlockPopupShown = false;
        /// In the order of `SpecType`.
        std::vector<UpgradesBySpec> Specs{
            {SpecType::TopSpeed}, {SpecType::Acceleration}, {SpecType::Handling}, {SpecType::Nitro}};
        std::optional<std::vector<PartColor>> PartColors;

        bool IsUnlocked() const { return Stars > 0; }
        const UpgradesBySpec& GetUpgradedSpecs(SpecType type) const { return Specs[size_t(type)]; }
        UpgradesBySpec& GetUpgradedSpecs(SpecType type) { return Specs[size_t(type)]; }
        void Describe(Archive& archive);
    };

    /// Common or rare parts, which fit any car.
    struct ImportPart {
        velorun::Rarity Rarity = Rarity::Common;
        velorun::SpecType SpecType = SpecType::TopSpeed;
        int Count = 0;

        void Describe(Archive& archive);
    };

    std::vector<Car> Cars;
    std::vector<ImportPart> AvailableParts;

    /// Null when there is no such entry.
    const Car* GetCar(CarId id) const;
    const ImportPart* GetImportPart(Rarity rarity, SpecType type) const;

    void Describe(Archive& archive);
};

}  // namespace velorun
