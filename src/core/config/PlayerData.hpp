#pragma once

#include <string>
#include <vector>

#include "core/config/CarColorConfig.hpp"
#include "core/config/CarId.hpp"

namespace velorun {

struct PlayerCarPartColor {
    CarPartId Id{};
    velorun::Color Color;

    void Describe(Archive& archive);
};

/// Someone in a race: an opponent's definition before it, and a row of the results after it.
struct PlayerData {
    std::string Name;
    velorun::CarId CarId{};
    /// Takes the place of the car's own.
    const velorun::CarColorConfig* CarColorConfig = nullptr;
    std::vector<PlayerCarPartColor> PartColors;
    /// Gives the car's trim one random colour.
    bool RandomColor = false;

    int Position = 0;
    bool Finished = false;
    /// In milliseconds.
    double Time = 0;

    /// Reads an opponent's definition.
    void Describe(Archive& archive);
};

}  // namespace velorun
