/*
 * Keeps the players, and one row for each board and player, in SQLite. A score is stored as a
 * cost, where the lowest is best, so that one index and one sort order serve times and distances
 * alike. Ranks are not stored but worked out on each read, by `Top` for the head of a board and by
 * `Own` for one player, and the two must agree.
 */
#include "server/leaderboards/Leaderboards.hpp"

#include <algorithm>

#include "platform/sqlite/OpenOrSetAside.hpp"
#include "platform/system/Secrets.hpp"
#include "server/leaderboards/ScoreKind.hpp"

namespace velorun {

namespace {

constexpr const char* DefaultName = "Player";

std::string Text(const Database::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

std::int64_t Number(const Database::Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : 0;
}

/// Turns a score into the stored `cost`, where lower is better on every board, and back again.
std::int64_t Flip(const std::string& board, std::int64_t value) {
    // A distance of 1500 is stored as -1500 and so sorts before -900. Negating again restores it,
    // so one function serves both ways.
    return KindOfBoard(board) == ScoreKind::Distance ? -value : value;
}

/// From a row of player, name and cost.
LeaderboardScore MakeScore(const std::string& board, int rank, const Database::Row& row) {
    const std::int64_t value = Flip(board, Number(row[2]));
    return {board, rank, Text(row[0]), Text(row[1]), value, FormatScore(KindOfBoard(board), value)};
}

}  // namespace

Leaderboards::Leaderboards(const std::filesystem::path& file) {
    OpenOrSetAside(_database, file, [this] {
        _database->Run("CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, secret_hash TEXT, name TEXT)");
        // The ON CONFLICT clause in `Report` relies on this UNIQUE pair.
        _database->Run(
            "CREATE TABLE IF NOT EXISTS scores(board TEXT, player TEXT, cost INTEGER, UNIQUE(board, player))");
        _database->Run("CREATE INDEX IF NOT EXISTS ranking ON scores(board, cost)");
    });
}

bool Leaderboards::SignIn(const std::string& id, const std::string& secret, const std::string& name) {
    // An id that exists keeps its row, so the check below compares the secret with the one first
    // stored. A new id passes it.
    _database->Run("INSERT OR IGNORE INTO players VALUES(?, ?, ?)", {id, Sha256Hex(secret), DefaultName});
    if (!IsSecretOf(id, secret)) return false;
    // The last condition spares a write when the name is unchanged.
    if (!name.empty()) _database->Run("UPDATE players SET name = ?1 WHERE id = ?2 AND name <> ?1", {name, id});
    return true;
}

bool Leaderboards::IsPlayer(const std::string& id) {
    return !_database->Run("SELECT 1 FROM players WHERE id = ?", {id}).empty();
}

bool Leaderboards::IsSecretOf(const std::string& id, const std::string& secret) {
    // The secret is long and random, so a plain hash is enough, and timing a comparison of hashes tells nothing.
    return !_database->Run("SELECT 1 FROM players WHERE id = ? AND secret_hash = ?", {id, Sha256Hex(secret)}).empty();
}

// Distances of 900 and then 1200 give costs of -900 and -1200, and the second is lower, so it
// replaces the first. An equal or worse score leaves the row as it is.
void Leaderboards::Report(const std::string& id, const std::string& board, std::int64_t value) {
    _database->Run(
        "INSERT INTO scores VALUES(?1, ?2, ?3) ON CONFLICT(board, player) DO UPDATE SET cost = ?3 WHERE ?3 < cost",
        {board, id, Flip(board, value)});
}

std::vector<LeaderboardScore> Leaderboards::Scores(const std::string& board, const std::string& id) {
    std::vector<LeaderboardScore> scores = Top(board, TopScores);
    // A player among the top is not listed twice. One without a score on this board adds nothing,
    // as `Own` is then empty.
    if (std::ranges::count(scores, id, &LeaderboardScore::UserId) > 0) return scores;
    if (auto own = Own(board, id)) scores.push_back(std::move(*own));
    return scores;
}

std::vector<UserProfile> Leaderboards::Users(const std::vector<std::string>& ids) {
    std::vector<UserProfile> users;
    for (const std::string& id : ids) {
        // Runs at most once, as ids are unique. An unknown id is left out, so the result can be
        // shorter than `ids`.
        for (const Database::Row& row : _database->Run("SELECT name FROM players WHERE id = ?", {id})) {
            users.push_back({id, Text(row[0])});
        }
    }
    return users;
}

std::vector<LeaderboardSummary> Leaderboards::Summaries(const std::string& id) {
    std::vector<LeaderboardSummary> summaries;
    // Anyone can name a new board, so when there are too many it is the busiest that are listed.
    const char* const busiest = "SELECT board, COUNT(*) FROM scores GROUP BY board ORDER BY 2 DESC LIMIT ?";
    for (const Database::Row& row : _database->Run(busiest, {std::int64_t{MaxListedBoards}})) {
        const std::string board = Text(row[0]);
        for (const LeaderboardScore& best : Top(board, 1)) {
            summaries.push_back(
                {board, static_cast<int>(Number(row[1])), best, Own(board, id).value_or(LeaderboardScore())});
        }
    }
    // The boards are chosen by their number of scores but returned in the order of their ids.
    std::ranges::sort(summaries, {}, &LeaderboardSummary::Id);
    return summaries;
}

std::vector<LeaderboardScore> Leaderboards::Top(const std::string& board, int count) {
    const char* const best =
        "SELECT player, name, cost FROM scores JOIN players ON id = player WHERE board = ? "
        "ORDER BY cost, scores.rowid LIMIT ?";
    std::vector<LeaderboardScore> scores;
    for (const Database::Row& row : _database->Run(best, {board, std::int64_t{count}})) {
        LeaderboardScore score = MakeScore(board, static_cast<int>(scores.size()) + 1, row);
        // Costs of 10, 10 and 12 get ranks 1, 1 and 3: a tie copies the rank above it, and the
        // next score goes by its place.
        if (!scores.empty() && scores.back().Value == score.Value) score.Rank = scores.back().Rank;
        scores.push_back(std::move(score));
    }
    return scores;
}

// The rank is one more than the number of lower costs, which gives equal scores the same rank as
// in `Top`.
std::optional<LeaderboardScore> Leaderboards::Own(const std::string& board, const std::string& id) {
    const auto rows = _database->Run(
        "SELECT player, name, cost, (SELECT COUNT(*) FROM scores WHERE board = own.board AND cost < own.cost) "
        "FROM scores AS own JOIN players ON id = player WHERE board = ? AND player = ?",
        {board, id});
    if (rows.empty()) return std::nullopt;
    return MakeScore(board, static_cast<int>(Number(rows[0][3])) + 1, rows[0]);
}

}  // namespace velorun
