#pragma once

#include "core/config/CarId.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"

namespace velorun {

class IGarageManager;
class ILocalizationManager;

/// The blueprint cards collected toward a car's next star.
class CardProgressBar final : public Component {
public:
    struct Settings {
        int AvailableCards = 0;
        /// 0 when the car has all its stars.
        int NeededCards = 0;
    };

    void Init(CarId id) const;
    void Init(Settings settings) const;

private:
    Child<Label> _text{*this, "cards"};
    Child<Panel> _progressBar{*this, "fill"};
    Inject<IGarageManager> _garageManager;
    Inject<ILocalizationManager> _localizationManager;
};

}  // namespace velorun
