/*
 * Declares the service behind `ISocialManager`, which joins the injected account, game, services
 * and popup managers. It keeps just one piece of state of its own, the sign-in flag; the user id
 * is asked of the services at each call.
 */
#pragma once

#include "core/social/ISocialManager.hpp"
#include "engine/inject/Inject.hpp"

namespace velorun {

class IAccountManager;
class IGameManager;
class IPopupManager;

class SocialManager final : public ISocialManager, public Service {
public:
    void Initialize() override;

    const ReactiveProperty<bool>& IsAuthenticated() const override { return _isAuthenticated; }
    std::string Id() const override { return _services->UserId(); }
    void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
    void Show() override;
    void LoadScores(Owner& owner, const std::string& leaderboardId,
                    IGameServices::Loaded<LeaderboardScore> onLoaded) override;
    void LoadUsers(Owner& owner, const std::vector<std::string>& ids,
                   IGameServices::Loaded<UserProfile> onLoaded) override;
    void HandleResults(const Car& car) override;

private:
    // Tries once and, on failure, again after `retrySeconds`, with a longer wait handed to the
    // next try.
    void SignIn(float retrySeconds);

    Inject<IAccountManager> _account;
    Inject<IGameManager> _game;
    Inject<IGameServices> _services;
    Inject<IPopupManager> _popups;
    // Written by each answer to `SignIn`; others get it as a const reference, to read or to watch.
    ReactiveProperty<bool> _isAuthenticated;
};

}  // namespace velorun
