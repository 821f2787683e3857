#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/Vec2.hpp"

namespace velorun {

class Painter;
struct CarConfig;

inline constexpr Vec2 CarSheetPixels{1920, 1600};

/// Draws the cars on one page, slowest first. The painter's window must have the size `CarSheetPixels`.
void SaveCarSheet(std::vector<const CarConfig*> cars, Painter& painter, const std::filesystem::path& file);

}  // namespace velorun
