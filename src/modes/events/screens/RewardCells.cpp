#include "modes/events/screens/RewardCells.hpp"

#include "engine/ui/RectTransform.hpp"
#include "lobby/cards/ProductItem.hpp"
#include "modes/events/EventConfig.hpp"

namespace velorun {

const ComponentType<RewardCells> RewardCellsType;

void RewardCells::Read(const Attributes& attributes) {
    attributes("card-scale", _cardScale);
    attributes("pack-info", _packInfo);
}

void RewardCells::Init(std::span<const EventMission> missions) const {
    GetNode().DestroyChildren();
    for (const EventMission& mission : missions) {
        // A layout does not see scale, so each card sits in a cell of its scaled size.
        Node& cell = GetNode().AddChild();
        auto& card = Instantiate<ProductItem>(cell);
        card.Init(mission.GetReward());
        card.SetPackInfoButtonActive(_packInfo);
        card.GetNode().Scale = {_cardScale, _cardScale};
        cell.Ui().SetSize(card.Ui().Size() * _cardScale);
    }
}

}  // namespace velorun
