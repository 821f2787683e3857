#pragma once

#include <filesystem>
#include <optional>

#include "platform/gameservices/IGameServices.hpp"
#include "platform/sqlite/Database.hpp"

namespace velorun {

/// The players and their best scores, in SQLite. For one thread at a time. Equal scores share a rank.
class Leaderboards {
public:
    static constexpr int TopScores = 25;
    static constexpr int MaxListedBoards = 1000;

    explicit Leaderboards(const std::filesystem::path& file);

    /// Registers an id that is new. False when it is taken under another secret. An empty name keeps the old one.
    bool SignIn(const std::string& id, const std::string& secret, const std::string& name);

    bool IsPlayer(const std::string& id);
    bool IsSecretOf(const std::string& id, const std::string& secret);

    /// Keeps the better of this score and the player's earlier one.
    void Report(const std::string& id, const std::string& board, std::int64_t value);

    /// The top scores, and then the player's own when it is further down.
    std::vector<LeaderboardScore> Scores(const std::string& board, const std::string& id);

    std::vector<UserProfile> Users(const std::vector<std::string>& ids);
    std::vector<LeaderboardSummary> Summaries(const std::string& id);

private:
    std::vector<LeaderboardScore> Top(const std::string& board, int count);
    std::optional<LeaderboardScore> Own(const std::string& board, const std::string& id);

    std::optional<Database> _database;
};

}  // namespace velorun
