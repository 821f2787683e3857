/*
 * Shows the garage's current level beside the points passed in, so 1500 reads "+1,500"; nothing is
 * added to the garage here.
 */
#include "garage/panels/GaragePointsLabel.hpp"

#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"

namespace velorun {

const ComponentType<GaragePointsLabel> GaragePointsLabelType;

void GaragePointsLabel::Init(int points) const {
    _garageLevelText->SetText("LV " + std::to_string(_garage->GetGarageLevel()));
    _pointsText->SetText("+" + FormatWithCommas(points));
}

}  // namespace velorun
