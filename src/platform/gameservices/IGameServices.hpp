#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Owner.hpp"

namespace velorun {

class Archive;

/// A player's best result on one leaderboard.
struct LeaderboardScore {
    std::string LeaderboardId;
    int Rank = 0;  ///< From 1.
    std::string UserId;
    std::string UserName;  ///< Chosen by that player: show it literally.
    std::int64_t Value = 0;
    std::string FormattedValue;  ///< Such as "1:23.45" or "1,234 m".

    void Describe(Archive& archive);
};

struct UserProfile {
    std::string Id;
    std::string UserName;

    void Describe(Archive& archive);
};

/// One line of the list of all leaderboards.
struct LeaderboardSummary {
    std::string Id;
    int Players = 0;
    LeaderboardScore Best;
    LeaderboardScore Own;  ///< Rank 0 when the player has no score there.

    void Describe(Archive& archive);
};

/// Sign-in and leaderboards. A board whose id starts with "endless" holds distances in metres, and the highest wins;
/// any other holds times in hundredths of a second, and the lowest wins. An id is up to 64 letters, digits, `_`, `-`
/// and `.`. Every call answers once, on a later frame; a load that fails answers with an empty list.
class IGameServices {
public:
    template <class T>
    using Loaded = std::function<void(const std::vector<T>&)>;

    virtual ~IGameServices() = default;

    /// Signs in, making the player's identity the first time. Fails quietly against a server that only serves files.
    virtual void Authenticate(Owner& owner, std::function<void(bool succeeded)> done) = 0;
    virtual bool IsAuthenticated() const = 0;

    /// Empty until signed in.
    virtual std::string UserId() const = 0;

    /// The name that others see beside this player's scores. May be set before signing in.
    virtual void SetUserName(const std::string& name) = 0;

    /// The server keeps the better of this and the player's earlier score.
    virtual void ReportScore(Owner& owner, std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool succeeded)> done) = 0;

    /// The top of a board in rank order, followed by the player's own score when that is further down.
    virtual void LoadScores(Owner& owner, const std::string& leaderboardId, Loaded<LeaderboardScore> done) = 0;

    /// The profiles of those of the users that the server knows.
    virtual void LoadUsers(Owner& owner, const std::vector<std::string>& ids, Loaded<UserProfile> done) = 0;

    /// The boards that have a score, ordered by id.
    virtual void LoadLeaderboards(Owner& owner, Loaded<LeaderboardSummary> done) = 0;
};

}  // namespace velorun
