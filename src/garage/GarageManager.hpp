#pragma once

#include "garage/rules/CarCatalogue.hpp"
#include "garage/rules/CarProgression.hpp"
#include "garage/rules/FuelRules.hpp"
#include "garage/rules/GarageLevels.hpp"
#include "garage/rules/SpecRules.hpp"

namespace velorun {

/// Each base answers one section of `IGarageManager`, and reaches the others through that interface.
class GarageManager final : public CarCatalogue,
                            public GarageLevels,
                            public SpecRules,
                            public CarProgression,
                            public FuelRules {
public:
    void Initialize() override {
        StartLevels();
        LoadCatalogue();
    }
};

}  // namespace velorun
