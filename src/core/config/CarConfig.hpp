#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/CarColorConfig.hpp"
#include "core/config/UpgradeConfig.hpp"
#include "engine/math/Vec2.hpp"

namespace velorun {

struct StarData {
    /// The blueprint cards that this star costs. In a file a star is just this number.
    int NeededCards = 0;

    void Describe(Archive& archive);
};

struct SpriteRefByIconType {
    CarIconType Type = CarIconType::Full;
    std::string SpriteReference;

    void Describe(Archive& archive);
};

struct NitroConfig {
    struct NitroLevel {
        NitroId Id = NitroId::None;
        int AdditionalMaxSpeed = 0;
        int Force = 0;
        /// Nitro spent a second.
        float Usage = 0;

        void Describe(Archive& archive);
    };

    /// The Nitro spec of a car that names none.
    float FullNitro = 0;
    std::vector<NitroLevel> Levels;

    void Describe(Archive& archive);
};

/// Where the car stands for its front and rear icons, when not where the icon shoot would put it.
struct PhotoShootConfig {
    bool OverridePosition = false;
    Vec2 Position;
    bool OverrideScale = false;
    Vec2 Scale{1, 1};

    void Describe(Archive& archive);
};

/// One car of the catalogue, under the label "car_configs". Speeds are in km/h.
struct CarConfig {
    enum class TractionType { Both, Rear, Front };

    struct Gear {
        /// From 1.
        int Number = 1;
        /// The gear's top speed. In a file a gear is just this number.
        float Speed = 0;

        void Describe(Archive& archive);
    };

    CarId Id = CarId::Camry;
    velorun::Rarity Rarity = Rarity::Common;
    CarIconType CardIconType = CarIconType::Full;
    /// Worked out by the garage, in its own copy.
    int MaxRank = 0;
    /// The first star unlocks the car.
    std::vector<StarData> Stars;
    int Fuel = 6;
    int FuelRefillMinutes = 90;
    std::string Name;
    std::vector<SpriteRefByIconType> CarIconReferences;
    std::string CarTemplateReference = "Car";
    /// Empty for a car without an engine sound.
    std::string CarEngineSoundReference;
    int Weight = 0;
    float MaxSpeed = 0;
    float AdditionalAirSpeed = 30;
    float AdditionalJumpForce = 0;
    TractionType Traction = TractionType::Both;
    std::vector<Gear> Gears;
    float SecondsFor0To100 = 0;
    float Handling = 0;
    float FullNitro = 0;
    float CloseCameraDeltaY = 0;
    const velorun::NitroConfig* NitroConfig = nullptr;
    /// When set, it takes the place of `UpgradeData`.
    const velorun::UpgradeConfig* UpgradeConfig = nullptr;
    velorun::UpgradeData UpgradeData;
    velorun::PhotoShootConfig PhotoShootConfig;
    velorun::CarColorConfig CarColorConfig;

    float Acceleration() const { return (10 - SecondsFor0To100) * 10; }
    /// The spec's value before any upgrade.
    float GetSpecValue(SpecType type) const;
    const std::vector<UpgradeStore>& UpgradeStores() const {
        return (UpgradeConfig ? UpgradeConfig->Data : UpgradeData).UpgradeStores;
    }
    const std::vector<velorun::NitroConfig::NitroLevel>& NitroLevels() const { return NitroConfig->Levels; }

    /// A picture's key, or an empty text when the car has no such icon.
    std::string GetCarIconRef(CarIconType type) const;
    std::string FullIcon() const { return GetCarIconRef(CarIconType::Full); }
    std::string CardIconRef() const { return GetCarIconRef(CardIconType); }

    void Describe(Archive& archive);
};

}  // namespace velorun
