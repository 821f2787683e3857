/*
 * Shows what a level gives, either a season's badge or a product with its label, and whether it
 * has been collected.
 */
#include "modes/career/screens/RewardContainer.hpp"

#include <fmt/format.h>

#include "core/products/IRewardManager.hpp"
#include "garage/IGarageManager.hpp"
#include "modes/career/ICareerManager.hpp"

namespace velorun {

const ComponentType<RewardContainer> RewardContainerType;

void RewardContainer::Init(const LevelConfig& level) const {
    // A season comes first: if the level has both, the product is not shown. The level must be a
    // season level, as the result is not checked.
    const SeasonConfig* season = level.AsSeasonLevel()->SeasonReward;
    const std::optional<Product> product = _rewardManager->GetLevelReward(level);
    SetActive(season || product);
    _completedObject->SetActive(_careerManager->IsLevelRewardCollected(level));
    _seasonImage->SetActive(season != nullptr);
    _productItem->SetActive(!season);
    if (season) {
        _seasonImage->Init(*season);
        _label->SetText("UNLOCK SEASON");
    } else if (product) {
        _productItem->Init(product);
        _productItem->SetPackInfoButtonActive(true);
        _label->SetText(LabelOf(*product));
    }
}

std::string RewardContainer::LabelOf(const Product& product) const {
    const auto* cards = product.As<Blueprint>();
    if (!cards) return std::string(product.Name());
    // One card gives "1 BLUEPRINT FOR" and five give "5 BLUEPRINTS FOR", with the car's name on
    // the next line.
    return fmt::format("{} BLUEPRINT{} FOR<br>{}", cards->Amount, cards->Amount == 1 ? "" : "S",
                       _garageManager->GetConfig(cards->CarId).Name);
}

}  // namespace velorun
