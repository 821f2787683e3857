/*
 * Fills the panel with what a career level gives, asking for both the season and the product and
 * letting the season win.
 */
#include "race/results/RaceRewardPanel.hpp"

#include "core/config/ChapterConfig.hpp"
#include "core/products/IRewardManager.hpp"

namespace velorun {

const ComponentType<RaceRewardPanel> RaceRewardPanelType;

void RaceRewardPanel::Init(const LevelConfig& level) const {
    const SeasonConfig* season = level.AsSeasonLevel()->SeasonReward;
    const std::optional<Product> product = _rewards->GetLevelReward(level);
    SetActive(season || product);
    _seasonImage->SetActive(season != nullptr);
    // Also on when there is neither, which does not show because the whole panel is off.
    _productItem->SetActive(season == nullptr);
    if (season) {
        _seasonImage->Init(*season);
        _rewardName->SetText(season->Name);
    } else if (product) {
        _productItem->Init(product);
        _rewardName->SetText(std::string(product->Name()));
    }
}

}  // namespace velorun
