/*
 * Signs the player in to the game services, passes the account name on to them, and routes
 * leaderboard traffic. `Initialize` starts a chain in which `SignIn` sets a timer for itself after
 * a failure. The outcome lands in one reactive flag, which score reports and score loads check
 * before they reach the services. Race results come in through `HandleResults`, which picks the
 * board and the unit and then goes through `ReportScore`, so the same check covers them.
 */
#include "core/social/SocialManager.hpp"

#include "core/account/IAccountManager.hpp"
#include "core/clock/IConnectionManager.hpp"
#include "core/config/EnvironmentConfig.hpp"
#include "core/config/LevelConfig.hpp"
#include "core/flow/IGameManager.hpp"
#include "engine/base/Log.hpp"
#include "lobby/popups/IPopupManager.hpp"
#include "modes/events/EventConfig.hpp"
#include "race/car/Car.hpp"

namespace velorun {

void SocialManager::Initialize() {
    _account->Name().Subscribe(*this, [this](const std::string& name) { _services->SetUserName(name); });
    SignIn(IConnectionManager::RetrySeconds);
}

void SocialManager::SignIn(float retrySeconds) {
    // Ever more rarely, since a server that only serves files will never say yes.
    static constexpr float LongestWait = 120;
    _services->Authenticate(*this, [this, retrySeconds](bool succeeded) {
        Log::Debug("{}", succeeded ? "Authenticated, checking achievements" : "Failed to authenticate");
        _isAuthenticated.Set(succeeded);
        if (succeeded) return;
        // The doubled wait travels as an argument, so no field holds it. Starting from 50, the
        // waits are 50, 100, 120 and then 120 each time. A success returns above without a timer,
        // which ends the chain.
        SecondsTimerNoTimeScale(*this, retrySeconds,
                                [this, retrySeconds] { SignIn(std::min(2 * retrySeconds, LongestWait)); });
    });
}

void SocialManager::ReportScore(std::int64_t score, const std::string& leaderboardId) {
    if (!_isAuthenticated.Value()) return;
    Log::Debug("Reporting score {} on leaderboard {}", score, leaderboardId);
    _services->ReportScore(*this, score, leaderboardId, [](bool succeeded) {
        Log::Debug("{}", succeeded ? "Reported score successfully" : "Failed to report score");
    });
}

void SocialManager::HandleResults(const Car& car) {
    const GameplayType mode = _game->GameplayType;
    // An endless run counts in metres and is reported before `Failed` is looked at, so a failed
    // run still scores.
    if (mode == GameplayType::Endless)
        return ReportScore(car.Meters(), _game->SelectedEnvironmentConfig->CurrentEndlessLeaderboardId());

    std::string board;
    if (mode == GameplayType::Career) board = _game->SelectedLevelConfig->AsSeasonLevel()->CurrentLeaderboardId();
    // This comes after the career board on purpose: an event's board replaces it, even with an
    // empty id, which then means no report.
    if (const EventConfig* event = RacedEvent(*_game)) board = event->CurrentLeaderboardId();
    // The cast drops the remainder instead of rounding: a `RacingTime` of 83456 is reported as
    // 8345.
    const auto hundredths = std::int64_t(car.RacingTime / 10);
    if (!car.Failed && !board.empty()) ReportScore(hundredths, board);
}

void SocialManager::Show() {
    _popups->ShowPopup("LeaderboardsPopup");
}

void SocialManager::LoadScores(Owner& owner, const std::string& leaderboardId,
                               IGameServices::Loaded<LeaderboardScore> onLoaded) {
    // Without a sign-in `onLoaded` is dropped uncalled, so a caller can't count on an answer.
    if (_isAuthenticated.Value()) _services->LoadScores(owner, leaderboardId, std::move(onLoaded));
}

void SocialManager::LoadUsers(Owner& owner, const std::vector<std::string>& ids,
                              IGameServices::Loaded<UserProfile> onLoaded) {
    _services->LoadUsers(owner, ids, std::move(onLoaded));
}

}  // namespace velorun
