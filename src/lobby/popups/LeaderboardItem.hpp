#pragma once

#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"

namespace velorun {

struct LeaderboardPlayerData;

namespace Elements {

/// A row of a leaderboard inside a popup.
class LeaderboardItem final : public Component {
public:
    void Init(const LeaderboardPlayerData& data) const;

private:
    void Read(const Attributes& attributes) override;

    Child<Panel> _background{*this, "."};
    Child<Label> _name{*this, "name"};
    Child<Label> _position{*this, "position"};
    Child<Label> _cash{*this, "cash"};
    std::vector<Color> _topColors;
};

}  // namespace Elements

}  // namespace velorun
