#pragma once

#include <string>
#include <vector>

#include "core/flow/GameplayType.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Picture.hpp"
#include "lobby/frame/BaseScreen.hpp"

namespace velorun {

class ISocialManager;
class ScoreRow;
struct LeaderboardScore;
struct UserProfile;

/// The scores of one leaderboard, as they stood when it was opened.
class LeaderboardScreen final : public BaseScreen {
public:
    struct Settings {
        std::string Id;
        /// Every mode's board is shown the same way.
        velorun::GameplayType GameplayType = GameplayType::Career;
    };

    void Init(const std::any& parameters) override;

private:
    void ShowScores(const std::vector<LeaderboardScore>& scores);
    void ShowNames(const std::vector<UserProfile>& profiles) const;

    Child<Label> _title{*this, "board"};
    Child<Picture> _picture{*this, "picture"};
    Child<Node> _noResultsContainer{*this, "no-results"};
    Child<Node> _itemsContainer{*this, "scores"};
    Inject<ISocialManager> _socialManager;
    std::vector<ScoreRow*> _items;
};

}  // namespace velorun
