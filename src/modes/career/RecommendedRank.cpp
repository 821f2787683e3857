/*
 * Shows a recommended rank on a background whose colour comes from ICareerManager, judged for one
 * car picked here.
 */
#include "modes/career/RecommendedRank.hpp"

#include "core/localization/ILocalizationManager.hpp"
#include "engine/util/NumberExtensions.hpp"
#include "garage/IGarageManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

const ComponentType<RecommendedRank> RecommendedRankType;

void RecommendedRank::Setup() {
    // Read before Init first recolours the text, or the template's own colour would be lost.
    _defaultTextColor = _text->GetColor();
    _infoPanel->OpenWith(*_infoButton);
}

void RecommendedRank::Init(int recommended, const std::optional<std::vector<CarId>>& cars) const {
    std::optional<CarId> judged;
    // Without a list `judged` stays empty, which means the selected car. An empty list gives a
    // default CarId instead.
    if (cars) {
        judged = cars->empty() ? CarId{} : cars->front();
        for (const CarId car : *cars) {
            // On a tie the later car wins: ranks 40, 55, 55 pick the third.
            if (_garageManager->GetRank(car) >= _garageManager->GetRank(*judged)) judged = car;
        }
    }
    const Color color = _careerManager->GetCurrentRaceConditionColor(judged);
    _bg->SetColor(color);
    _text->SetColor(color == _colorsConfig->RedColor ? Color::White : _defaultTextColor);
    _text->SetText(_localizationManager->GetFormattedUpperText("recommended_rank", FormatWithCommas(recommended)));
}

}  // namespace velorun
