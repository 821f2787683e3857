/*
 * Reads a car's paint options, turning the presence of a key into the flag that goes with it.
 */
#include "core/config/CarColorConfig.hpp"

#include "engine/assets/Assets.hpp"

namespace velorun {

void CarPartColor::Describe(Archive& archive) {
    archive.Required("Id", Id);
    archive("BaseColors", BaseColors);
    archive("DefaultColor", DefaultColor);
    // Presence decides, not content: a list given as empty still overrides.
    OverrideBaseColors = archive.Has("BaseColors");
    OverrideDefaultColor = archive.Has("DefaultColor");
}

void CarColorConfig::Describe(Archive& archive) {
    // Palettes are files of their own, so that cars share them.
    const std::vector<Color>* palette = nullptr;
    ReadReference(archive, "BaseColors", palette);
    // Copied, so this config holds its own list apart from the shared palette.
    if (palette) BaseColors = *palette;
    archive("PartsColors", PartsColors);
    archive("FullCarColor", FullCarColor);
    PaintFullCarByAColor = archive.Has("FullCarColor");
}

}  // namespace velorun
