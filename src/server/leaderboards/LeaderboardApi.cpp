/*
 * Reads a call's JSON body into a request, routes it by path and answers with a status and, on
 * success, a JSON reply. Calls come from many threads, but one lock covers the routing and all
 * that lies behind it, because the database and the newcomers' quota are for one thread at a time.
 * Signing in registers a player, and reporting a score then needs the same id and secret.
 */
#include "server/leaderboards/LeaderboardApi.hpp"

#include "engine/base/Log.hpp"
#include "engine/data/Archive.hpp"
#include "platform/system/Secrets.hpp"
#include "platform/system/Text.hpp"
#include "server/leaderboards/ScoreKind.hpp"

namespace velorun {

namespace Api = GameServicesApi;

namespace {

constexpr std::size_t MaxBoardIdBytes = 64;
constexpr std::int64_t MaxScore = 1'000'000'000;

bool IsBoardId(std::string_view id) {
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    return !id.empty() && id.size() <= MaxBoardIdBytes && id.find_first_not_of(Allowed) == std::string_view::npos;
}

}  // namespace

Answer LeaderboardApi::Call(std::string_view path, std::string_view body, const std::string& address) {
    try {
        Api::Reply reply{.Ok = true};
        // The body is read before `Run` takes the lock, so a long one holds up no other caller.
        const HttpStatus status = Run(path, FromJson<Api::Request>(body, "request"), address, reply);
        return status == HttpStatus::Ok ? Answer{status, "application/json", ToJson(reply)} : Answer{status};
    } catch (const ContentError&) {
        return {HttpStatus::BadRequest};
    } catch (const DatabaseError& error) {
        Log::Error("The leaderboards failed: {}", error.what());
        return {HttpStatus::ServerError};
    }
}

HttpStatus LeaderboardApi::Run(std::string_view path, const Api::Request& request, const std::string& address,
                               Api::Reply& reply) {
    const std::scoped_lock lock(_mutex);
    if (path == Api::SignIn) return SignIn(request, address);
    if (path == Api::Report) return Report(request);
    if (path == Api::Scores) {
        // Only the form of the id is checked here. A board without scores gives an empty list.
        if (!IsBoardId(request.Leaderboard)) return HttpStatus::BadRequest;
        reply.Scores = _leaderboards.Scores(request.Leaderboard, request.Id);
    } else if (path == Api::Users) {
        if (request.Users.size() > Api::MaxUsers) return HttpStatus::BadRequest;
        reply.Users = _leaderboards.Users(request.Users);
    } else if (path == Api::Leaderboards) {
        reply.Leaderboards = _leaderboards.Summaries(request.Id);
    } else {
        return HttpStatus::NotFound;
    }
    return HttpStatus::Ok;
}

HttpStatus LeaderboardApi::SignIn(const Api::Request& request, const std::string& address) {
    if (!IsHex(request.Id, Api::IdDigits) || !IsHex(request.Secret, Api::SecretDigits)) return HttpStatus::BadRequest;
    // The order matters: `Admit` counts as it answers, so it is asked only about an id that is not
    // registered, and known players use up none of the quota.
    if (!_leaderboards.IsPlayer(request.Id) && !_newcomers.Admit(address, _clock.Now())) {
        return HttpStatus::TooManyRequests;
    }
    const std::string name = CleanName(request.Name, Api::MaxNameBytes);
    return _leaderboards.SignIn(request.Id, request.Secret, name) ? HttpStatus::Ok : HttpStatus::Forbidden;
}

HttpStatus LeaderboardApi::Report(const Api::Request& request) {
    if (!_leaderboards.IsSecretOf(request.Id, request.Secret)) return HttpStatus::Forbidden;
    // A time of 0 is refused, since no later time could beat it, while a distance of 0 is
    // accepted.
    const std::int64_t least = KindOfBoard(request.Leaderboard) == ScoreKind::Time ? 1 : 0;
    if (!IsBoardId(request.Leaderboard) || request.Value < least || request.Value > MaxScore) {
        return HttpStatus::BadRequest;
    }
    if (!_boards.contains(request.Leaderboard)) return HttpStatus::NotFound;
    _leaderboards.Report(request.Id, request.Leaderboard, request.Value);
    return HttpStatus::Ok;
}

}  // namespace velorun
