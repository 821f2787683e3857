// The leaderboards: the server takes scores on every board that the game reports to.

#include "check/ContentCheck.hpp"
#include "core/config/ChapterConfig.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "engine/assets/Assets.hpp"
#include "modes/events/EventConfig.hpp"
#include "server/leaderboards/ContentBoards.hpp"

namespace velorun {
namespace {

// Gathers the ids once from the config folder, then asks each season level, environment, daily
// event and stage of a special event for its current board and looks that up.
void CheckBoards(Findings& findings) {
    Assets& assets = Assets::Shared();
    const BoardIds taken = BoardsNamedIn(assets.Root() / "config");
    const auto require = [&](const std::string& board, const std::string& file) {
        // An empty id means that the entry reports to no board, and it passes. The id is also the
        // key of the finding, so two levels of one season that share an unknown board leave a
        // single line: Findings keeps a set of texts.
        findings.Require(board.empty() || taken.contains(board), file, board, "takes no scores on the server");
    };
    for (const auto* season : assets.Configs<SeasonConfig>("config/seasons")) {
        for (const SeasonLevel& level : season->Rewards) {
            require(level.CurrentLeaderboardId(), "config/seasons/" + season->AssetName + ".json");
        }
    }
    for (const auto* place : assets.Configs<EnvironmentConfig>("config/environments")) {
        require(place->CurrentEndlessLeaderboardId(), "config/environments/" + place->Name + ".json");
    }
    for (const auto* event : assets.Configs<EventConfig>("config/daily_events")) {
        require(event->CurrentLeaderboardId(), "config/daily_events/" + event->AssetName + ".json");
    }
    for (const auto* special : assets.Configs<SpecialEventConfig>("config/special_events")) {
        for (const SpecialEventStageConfig& stage : special->Stages) {
            require(stage.CurrentLeaderboardId(), "config/special_events/" + special->Id + ".json");
        }
    }
}

// Being constructed is what adds the check to ContentCheck::RunAll; nothing else calls it.
const ContentCheck Boards(CheckBoards);

}  // namespace
}  // namespace velorun
