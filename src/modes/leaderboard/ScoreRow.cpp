/*
 * Shows one score, first under the user's id and later, through InitUser, under the user's name.
 * The player's own row reads "YOU" and keeps it.
 */
#include "modes/leaderboard/ScoreRow.hpp"

#include "core/account/IAccountManager.hpp"
#include "lobby/widgets/ColorsConfig.hpp"

namespace velorun {

const ComponentType<ScoreRow> ScoreRowType;

void ScoreRow::Read(const Attributes& attributes) {
    for (const Attributes& row : attributes.Rows("medal")) _medalColors.push_back(row.Required<Color>("color"));
}

void ScoreRow::Init(const LeaderboardScore& score, size_t index) {
    // Must come first, because IsOwn compares this id with the account's.
    _userId = score.UserId;
    _positionText->SetText(std::to_string(score.Rank));
    _playerText->SetPlainText(IsOwn() ? "YOU" : score.UserId);
    _scoreText->SetPlainText(score.FormattedValue);
    const Color stripe = index % 2 == 0 ? _colorsConfig->MediumBgColor : _colorsConfig->DarkBgColor;
    _bg->SetColor(IsOwn() ? _colorsConfig->BrandColor : stripe);
    // Ranks count from 1 and colors from 0: with three medals, rank 3 takes _medalColors[2], and
    // rank 4 leaves the medal as it was.
    if (score.Rank >= 1 && score.Rank <= int(_medalColors.size()))
        _medal->SetColor(_medalColors[size_t(score.Rank - 1)]);
}

void ScoreRow::InitUser(const UserProfile& profile) const {
    if (!IsOwn()) _playerText->SetPlainText(profile.UserName);
}

bool ScoreRow::IsOwn() const {
    return _userId == _accountManager->Id();
}

}  // namespace velorun
