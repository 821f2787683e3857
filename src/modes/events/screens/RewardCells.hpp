#pragma once

#include <span>

#include "engine/templates/Template.hpp"

namespace velorun {

struct EventMission;

/// A row of small cards that shows what missions pay. In a template: `card-scale`, and `pack-info` to let a pack's
/// card open its details.
class RewardCells final : public Component {
public:
    void Init(std::span<const EventMission> missions) const;

private:
    void Read(const Attributes& attributes) override;

    float _cardScale = 1;
    bool _packInfo = false;
};

}  // namespace velorun
