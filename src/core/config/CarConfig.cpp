/*
 * Reads a car of the catalogue and the small records it is made of, then answers lookups of its
 * specs and icons. The car's Describe reads the fields first and afterwards fills in what depends
 * on several of them, so that second part has to stay at the end.
 */
#include "core/config/CarConfig.hpp"

#include <algorithm>

#include "engine/assets/Assets.hpp"

namespace velorun {

void StarData::Describe(Archive& archive) {
    archive.Value(NeededCards);
}
void CarConfig::Gear::Describe(Archive& archive) {
    archive.Value(Speed);
}

void SpriteRefByIconType::Describe(Archive& archive) {
    archive.Required("Type", Type);
    archive.Required("SpriteReference", SpriteReference);
}

void NitroConfig::NitroLevel::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive("AdditionalMaxSpeed", AdditionalMaxSpeed);
    archive("Force", Force);
    archive("Usage", Usage);
}

void NitroConfig::Describe(Archive& archive) {
    archive("FullNitro", FullNitro);
    archive("Levels", Levels);
}

void PhotoShootConfig::Describe(Archive& archive) {
    archive("Position", Position);
    archive("Scale", Scale);
    // The flags record that a key was given, so a value equal to the default still counts as an
    // override.
    OverridePosition = archive.Has("Position");
    OverrideScale = archive.Has("Scale");
}

float CarConfig::GetSpecValue(SpecType type) const {
    switch (type) {
        case SpecType::TopSpeed: return MaxSpeed;
        // Derived from the 0 to 100 time so that quicker cars score higher: 3.5 seconds gives (10
        // - 3.5) * 10 = 65.
        case SpecType::Acceleration: return Acceleration();
        case SpecType::Handling: return Handling;
        case SpecType::Nitro: return FullNitro;
    }
    return 0;
}

std::string CarConfig::GetCarIconRef(CarIconType type) const {
    const auto icon = std::ranges::find(CarIconReferences, type, &SpriteRefByIconType::Type);
    // The first entry of the type wins if it is listed twice.
    return icon == CarIconReferences.end() ? "" : icon->SpriteReference;
}

void CarConfig::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive.Required("Name", Name);
    archive.Required("Rarity", Rarity);
    archive("CardIconType", CardIconType);
    archive("Stars", Stars);
    archive("Fuel", Fuel);
    archive("FuelRefillMinutes", FuelRefillMinutes);
    archive("CarIconReferences", CarIconReferences);
    archive("CarTemplateReference", CarTemplateReference);
    archive("CarEngineSoundReference", CarEngineSoundReference);
    archive("Weight", Weight);
    archive.Required("MaxSpeed", MaxSpeed);
    archive("AdditionalAirSpeed", AdditionalAirSpeed);
    archive("AdditionalJumpForce", AdditionalJumpForce);
    archive("Traction", Traction);
    archive("Gears", Gears);
    archive("SecondsFor0To100", SecondsFor0To100);
    archive("Handling", Handling);
    archive("FullNitro", FullNitro);
    archive("CloseCameraDeltaY", CloseCameraDeltaY);
    ReadReference(archive, "NitroConfig", NitroConfig);
    ReadReference(archive, "UpgradeConfig", UpgradeConfig);
    archive("UpgradeData", UpgradeData);
    archive("PhotoShootConfig", PhotoShootConfig);
    archive("CarColorConfig", CarColorConfig);

    // The shared config is required, since the next line and NitroLevels read through this
    // pointer.
    if (!NitroConfig) archive.Fail("\"NitroConfig\" is missing");
    // Zero or less counts as not given, so a car at 0 with a shared value of 50 ends up with 50.
    // Both must have been read by now.
    if (FullNitro <= 0) FullNitro = NitroConfig->FullNitro;
    // Numbers come from the order in the file: speeds 40, 90 and 150 become gears 1, 2 and 3, so
    // reordering the list renumbers them.
    for (size_t i = 0; i < Gears.size(); ++i) Gears[i].Number = int(i) + 1;
}

}  // namespace velorun
