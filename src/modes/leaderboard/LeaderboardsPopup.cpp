/*
 * Lists the leaderboards in a popup, one row for each board that the game services report. Prepare
 * starts the load, and its callback either shows the "no results" node or makes a BoardRow for
 * each summary. A row gets its name and picture from the same functions as the full leaderboard
 * screen, so a board looks alike in both.
 */
#include <fmt/format.h>

#include "engine/ui/Picture.hpp"
#include "lobby/popups/BasePopup.hpp"
#include "modes/leaderboard/BoardLook.hpp"
#include "platform/gameservices/IGameServices.hpp"

namespace velorun {

/// A leaderboard in one line: its best result, and the player's own.
class BoardRow final : public Component {
public:
    void Init(const LeaderboardSummary& board) const {
        _picture->SetSource(BoardPicture(board.Id));
        _name->SetPlainText(BoardName(board.Id));
        _best->SetPlainText(fmt::format("{}  {}", board.Best.FormattedValue, board.Best.UserName));
        // A rank of 0 or less means that the player has no result here, which hides the whole
        // "own" part, so the texts set below don't show.
        _own->SetActive(board.Own.Rank > 0);
        // Rank 3 among 120 players reads "3/120".
        _ownRank->SetText(fmt::format("{}/{}", board.Own.Rank, board.Players));
        _ownScore->SetPlainText(board.Own.FormattedValue);
    }

private:
    Child<Picture> _picture{*this, "picture"};
    Child<Label> _name{*this, "name"};
    Child<Label> _best{*this, "best"};
    Child<Node> _own{*this, "own"};
    Child<Label> _ownRank{*this, "own-rank"};
    Child<Label> _ownScore{*this, "own-score"};
};

/// The list of the leaderboards that have a score.
class LeaderboardsPopup final : public BasePopup {
    void Prepare() override {
        BasePopup::Prepare();
        _services->LoadLeaderboards(*this, [this](const std::vector<LeaderboardSummary>& boards) {
            _noResults->SetActive(boards.empty());
            for (const LeaderboardSummary& board : boards) Instantiate<BoardRow>(*_boards).Init(board);
        });
    }

    Child<Node> _boards{*this, "boards"};
    Child<Node> _noResults{*this, "no-results"};
    Inject<IGameServices> _services;
};

const ComponentType<BoardRow> BoardRowType;
const ComponentType<LeaderboardsPopup> LeaderboardsPopupType;

}  // namespace velorun
