/*
 * Fills the screen in two steps, so that scores can be read before the players' names are known.
 * Init asks for the scores, ShowScores builds the rows and asks for the profiles of their users,
 * and ShowNames then replaces the ids in the rows. The rows in _items link the last two steps.
 */
#include "modes/leaderboard/LeaderboardScreen.hpp"

#include "core/social/ISocialManager.hpp"
#include "modes/leaderboard/BoardLook.hpp"
#include "modes/leaderboard/ScoreRow.hpp"

namespace velorun {

const ComponentType<LeaderboardScreen> LeaderboardScreenType;

void LeaderboardScreen::Init(const std::any& parameters) {
    const auto* settings = std::any_cast<Settings>(&parameters);
    // The pointer form of any_cast gives null for empty or other parameters, and then nothing is
    // loaded.
    if (!settings) return;
    _title->SetPlainText(BoardName(settings->Id));
    _picture->SetSource(BoardPicture(settings->Id));
    _socialManager->LoadScores(*this, settings->Id, [this](const auto& scores) { ShowScores(scores); });
}

void LeaderboardScreen::ShowScores(const std::vector<LeaderboardScore>& scores) {
    _noResultsContainer->SetActive(scores.empty());
    if (scores.empty()) return;
    std::vector<std::string> userIds;
    for (const LeaderboardScore& score : scores) {
        auto& item = Instantiate<ScoreRow>(*_itemsContainer);
        // The size is read before the push, so the first row gets index 0.
        item.Init(score, _items.size());
        _items.push_back(&item);
        userIds.push_back(score.UserId);
    }
    _socialManager->LoadUsers(*this, userIds, [this](const auto& profiles) { ShowNames(profiles); });
}

void LeaderboardScreen::ShowNames(const std::vector<UserProfile>& profiles) const {
    for (const UserProfile& profile : profiles) {
        // Matching by id lets profiles come in any order or be absent.
        const auto item = std::ranges::find(_items, profile.Id, &ScoreRow::UserId);
        if (item != _items.end()) (*item)->InitUser(profile);
    }
}

}  // namespace velorun
