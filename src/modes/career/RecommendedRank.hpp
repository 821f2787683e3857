#pragma once

#include <optional>
#include <vector>

#include "core/config/CarId.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Panel.hpp"
#include "lobby/widgets/InfoPanel.hpp"

namespace velorun {

class ICareerManager;
class IGarageManager;
class ILocalizationManager;
struct ColorsConfig;

/// The selected level's recommended rank, coloured by how a car measures up to it.
class RecommendedRank final : public Component {
public:
    /// Judges the best of `cars`, or else the selected car.
    void Init(int recommended, const std::optional<std::vector<CarId>>& cars = {}) const;

private:
    void Setup() override;

    Child<Panel> _bg{*this, "."};
    Child<Label> _text{*this, "text"};
    Child<InfoPanel> _infoPanel{*this, "bubble"};
    Child<Button> _infoButton{*this, "info"};
    Inject<ColorsConfig> _colorsConfig;
    Inject<ICareerManager> _careerManager;
    Inject<IGarageManager> _garageManager;
    Inject<ILocalizationManager> _localizationManager;
    Color _defaultTextColor;
};

}  // namespace velorun
