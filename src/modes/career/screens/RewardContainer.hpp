#pragma once

#include "lobby/cards/ProductItem.hpp"
#include "modes/career/SeasonImage.hpp"

namespace velorun {

class ICareerManager;
class IRewardManager;
struct LevelConfig;

/// What completing a level gives: a product or a season. Hidden when that is nothing.
class RewardContainer final : public Component {
public:
    void Init(const LevelConfig& level) const;

private:
    std::string LabelOf(const Product& product) const;

    Child<Node> _completedObject{*this, "collected"};
    Child<ProductItem> _productItem{*this, "product"};
    Child<SeasonImage> _seasonImage{*this, "season"};
    Child<Label> _label{*this, "reward-name"};
    Inject<ICareerManager> _careerManager;
    Inject<IGarageManager> _garageManager;
    Inject<IRewardManager> _rewardManager;
};

}  // namespace velorun
