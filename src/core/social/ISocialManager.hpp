#pragma once

#include "engine/reactive/ReactiveProperty.hpp"
#include "platform/gameservices/IGameServices.hpp"

namespace velorun {

class Car;

/// Sign-in and leaderboards. Until the player is signed in, scores are neither reported nor loaded.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;

    virtual const ReactiveProperty<bool>& IsAuthenticated() const = 0;
    virtual std::string Id() const = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;
    /// Opens the list of all leaderboards.
    virtual void Show() = 0;
    virtual void LoadScores(Owner& owner, const std::string& leaderboardId,
                            IGameServices::Loaded<LeaderboardScore> onLoaded) = 0;
    virtual void LoadUsers(Owner& owner, const std::vector<std::string>& ids,
                           IGameServices::Loaded<UserProfile> onLoaded) = 0;

    /// Reports the player's race to its leaderboard, if it has one.
    virtual void HandleResults(const Car& car) = 0;
};

}  // namespace velorun
