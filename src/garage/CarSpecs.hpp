#pragma once

#include <array>
#include <vector>

#include "core/config/CarId.hpp"

namespace velorun {

/// A car's four specs with the player's upgrades, worked out anew for whoever asks. Prices are in coins, and 0 when
/// there is nothing more to buy.
struct CarSpecs {
    struct Spec {
        struct RarityImportValues {
            velorun::Rarity Rarity{};
            /// Of the next part.
            int Price = 0;
            float UpgradeValue = 0;
            int ImportedCount = 0;
            /// The parts that the bought levels have opened.
            int Total = 0;
        };

        SpecType Type{};
        int Level = 0;
        int Price = 0;
        float Value = 0;
        /// The value after the next level, and with everything bought.
        float UpgradeTo = 0;
        float MaxPro = 0;
        std::vector<RarityImportValues> ImportValues;

        /// Null when the spec has no parts of this rarity.
        const RarityImportValues* GetImportValues(Rarity rarity) const {
            for (const RarityImportValues& values : ImportValues) {
                if (values.Rarity == rarity) return &values;
            }
            return nullptr;
        }
    };

    /// In the order of `SpecType`.
    std::array<Spec, 4> Specs;

    const Spec& GetSpec(SpecType type) const { return Specs.at(static_cast<size_t>(type)); }
    const Spec& TopSpeed() const { return GetSpec(SpecType::TopSpeed); }
    const Spec& Acceleration() const { return GetSpec(SpecType::Acceleration); }
    const Spec& Handling() const { return GetSpec(SpecType::Handling); }
    const Spec& Nitro() const { return GetSpec(SpecType::Nitro); }
};

}  // namespace velorun
