#pragma once

#include "engine/ui/Label.hpp"
#include "modes/career/RecommendedRank.hpp"

namespace velorun {

class ICareerManager;
class IGarageManager;

/// A car's rank against the most that its stars allow.
class RankContainer final : public Component {
public:
    /// A `recommendedRank` above 0 is shown too, and colours the rank.
    void Init(int rank, int starMaxRank, int recommendedRank) const;
    /// The rank that the next upgrade adds.
    void SetAddValueText(int value) const;

private:
    Child<Label> _text{*this, "rank-text"};
    Child<Label> _addValueText{*this, "rank-gain"};
    Child<RecommendedRank> _recommendedRank{*this, "recommended"};
    Inject<ICareerManager> _career;
};

/// The rank beside which a car's rank is shown: the most that its stars allow, or while it is locked, that its first
/// star would allow.
int ShownMaxRank(const IGarageManager& garage, CarId id, bool unlocked);

/// "1,250/1,400", with the first number in a colour when one is given.
std::string FormatRank(int rank, int max, std::optional<Color> color);

}  // namespace velorun
