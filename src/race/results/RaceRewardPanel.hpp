#pragma once

#include "lobby/cards/ProductItem.hpp"
#include "modes/career/SeasonImage.hpp"

namespace velorun {

class IRewardManager;
struct LevelConfig;

/// What completing a career level gives: a new season, or else a product. It stays hidden when there is neither.
class RaceRewardPanel final : public Component {
public:
    void Init(const LevelConfig& level) const;

private:
    Child<Label> _rewardName{*this, "reward-name"};
    Child<ProductItem> _productItem{*this, "product"};
    Child<SeasonImage> _seasonImage{*this, "season"};
    Inject<IRewardManager> _rewards;
};

}  // namespace velorun
