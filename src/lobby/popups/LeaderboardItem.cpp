/*
 * Fills one leaderboard row from a player's data and colours its background by rank, with the
 * colours that Read collected from the template.
 */
#include "lobby/popups/LeaderboardItem.hpp"

#include "core/config/SpareRecords.hpp"
#include "engine/util/NumberExtensions.hpp"

namespace velorun {

const ComponentType<Elements::LeaderboardItem> LeaderboardItemType;

void Elements::LeaderboardItem::Read(const Attributes& attributes) {
    for (const Attributes& row : attributes.Rows("top")) _topColors.push_back(row.Required<Color>("color"));
}

void Elements::LeaderboardItem::Init(const LeaderboardPlayerData& data) const {
    constexpr Color PlayerGrey{0.5F, 0.5F, 0.5F, 1};
    _name->SetPlainText(data.Name);
    _position->SetText(FormatWithCommas(data.Position));
    _cash->SetText(FormatWithCommas(data.Cash));
    // Positions count from 1, so position 2 takes _topColors[1]. A top colour wins over the
    // player's grey, and a row that is neither keeps the background it has.
    if (data.Position >= 1 && data.Position <= int(_topColors.size())) {
        _background->SetColor(_topColors[size_t(data.Position - 1)]);
    } else if (data.IsPlayer) {
        _background->SetColor(PlayerGrey);
    }
}

}  // namespace velorun
