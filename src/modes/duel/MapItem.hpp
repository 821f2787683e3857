#pragma once

#include <optional>

#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "modes/duel/MultiplayerConfig.hpp"

namespace velorun {

class IMultiplayerManager;
struct ColorsConfig;

class TierItem final : public Component {
public:
    void Init(const TierData& data) const;

private:
    Child<Picture> _badge{*this, "badge"};
    Child<Label> _name{*this, "tier-name"};
};

/// One stretch of the rating's map, with a mark at its start, its middle and its end.
class MapItem final : public Component {
public:
    static constexpr int Span = 100;
    static constexpr int MapEnd = 10'000;

    void Init(int start);
    void InitTier(const TierData& data) const;
    /// `index` is the reward's place among the rank rewards.
    void InitReward(size_t index);
    void UpdateUI() const;

private:
    Node& MarkFor(int score) const;

    Child<Node> _marks{*this, "marks"};
    Child<Label> _startText{*this, "start-score"};
    Child<Label> _endText{*this, "end-score"};
    Inject<IMultiplayerManager> _multiplayer;
    Inject<ColorsConfig> _colors;
    int _start = 0;
    size_t _rewardIndex = 0;
    /// Null when the stretch has no reward.
    Node* _completedMark = nullptr;
};

}  // namespace velorun
